/*
 * Loads the offer data five seconds after the start and keeps it in item_data. Until a copy has
 * been written to the data folder, the text comes from the shipped asset; a stored flag then
 * switches later loads to the copy. Saving overwrites that copy with the present item_data.
 */
#include "meta/offers/OfferManager.h"

#include "core/data/GameConstants.h"
#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

// The member names double as the JSON keys, so renaming one changes the file format. A key absent
// from the file leaves its member at the default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OfferItems, key, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DialogBase, isEnabled, OfferId, Sku, offerimglink, Items)

namespace {
constexpr double secondsBeforeLoading = 5;
constexpr std::string_view shippedFile = "data/Offer.json";

std::filesystem::path offerFile() {
    return application().dataFolder / "Offer.json";
}

bool writeDataOnNewCreateFile(std::string_view text) {
    const bool written = writeFile(offerFile(), text);
    if (!written) logWarning("Cannot write Offer.json");
    return written;
}
} // namespace

void OfferManager::onStart() {
    after(secondsBeforeLoading, [this] { getLatestData(); });
}

void OfferManager::getLatestData() {
    if (store().getInt(GameConstants::isDataLoadedForOfferItems) != 0) return LoadAchievementsData();
    // The flag is set only after a successful write. If the write fails, the next load uses the
    // asset again, and this one still has the data just parsed.
    if (const auto text = LoadAndStorDataToDevice(); text && writeDataOnNewCreateFile(*text))
        store().setInt(GameConstants::isDataLoadedForOfferItems, 1);
}

std::optional<std::string> OfferManager::LoadAndStorDataToDevice() {
    std::optional<std::string> text = findTextAsset(shippedFile);
    parse(text, shippedFile);
    return text;
}

void OfferManager::LoadAchievementsData() {
    const std::filesystem::path file = offerFile();
    parse(readFile(file), file.string());
}

void OfferManager::parse(const std::optional<std::string>& dataAsJson, std::string_view name) {
    // Set before anything can fail, so it says that loading was tried, not that data was found.
    isReady = true;
    if (!dataAsJson) return logWarning("Cannot find file! {}", name);
    try {
        // The whole object is built before it is assigned, so a syntax error or a value of the
        // wrong type leaves item_data as it was.
        item_data = nlohmann::json::parse(*dataAsJson).get<DialogBase>();
    } catch (const nlohmann::json::exception& fault) {
        logWarning("Ignoring {}, which is damaged: {}", name, fault.what());
    }
}

void OfferManager::saveData() const {
    writeDataOnNewCreateFile(nlohmann::json(item_data).dump(2));
}

} // namespace saltmarrow
