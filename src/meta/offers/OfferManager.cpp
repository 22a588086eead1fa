#include "meta/offers/OfferManager.h"

#include "core/data/GameConstants.h"
#include "engine/Engine.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OfferItems, key, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DialogBase, isEnabled, OfferId, Sku, offerimglink, Items)

namespace {
constexpr double secondsBeforeLoading = 5;

std::filesystem::path offerFile() {
    return application().dataFolder / "Offer.json";
}

bool writeOfferFile(std::string_view text) {
    const bool written = writeFile(offerFile(), text);
    if (!written) logWarning("Cannot write Offer.json");
    return written;
}
} // namespace

void OfferManager::onStart() {
    after(secondsBeforeLoading, [this] { getLatestData(); });
}

void OfferManager::getLatestData() {
    const bool isCopied = store().getInt(GameConstants::isDataLoadedForOfferItems) != 0;
    const std::optional<std::string> text = isCopied ? readFile(offerFile()) : findTextAsset("data/Offer.json");
    isReady = true;
    if (!text) return logWarning("Cannot find file!");
    parse(*text);
    if (!isCopied && writeOfferFile(*text)) store().setInt(GameConstants::isDataLoadedForOfferItems, 1);
}

void OfferManager::parse(const std::string& dataAsJson) {
    try {
        item_data = nlohmann::json::parse(dataAsJson).get<DialogBase>();
    } catch (const nlohmann::json::exception& fault) {
        logWarning("Ignoring Offer.json, which is damaged: {}", fault.what());
    }
}

void OfferManager::saveData() const {
    writeOfferFile(nlohmann::json(item_data).dump(2));
}

} // namespace saltmarrow
