/*
 * Holds the table of texts for one language and answers lookups from the whole game. The single
 * manager is made on first use and restores the saved language; a player's choice passes through
 * the same loader, which swaps in a new table only once it has been read completely and then has
 * the labels translate themselves again.
 */
#include "meta/localisation/LocalizationManager.h"

#include "core/data/GameConstants.h"
#include "meta/localisation/LocalizedText.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

LocalizationManager& LocalizationManager::shared() {
    if (!instance) {
        Node& home = scenes().addRoot("LocalizationManager");
        scenes().keepAcrossLoads(home);
        instance = home.add<LocalizationManager>();
        // The instance must be set before this call: loading makes labels translate, and they come
        // back through shared(), which would otherwise start making another manager.
        instance->CallingWithSavedLanguage();
    }
    return *instance;
}

bool LocalizationManager::isLanguageChosen() {
    return store().getInt(GameConstants::isLanguageSelected) != 0;
}

void LocalizationManager::CallingWithSavedLanguage() {
    const std::string saved = store().getString(GameConstants::isSeletedLanguage);
    // Falling back does not overwrite the saved name, so the player's choice is tried again the
    // next time a manager is made.
    if (saved.empty() || !load(saved)) load(languageFiles.front());
}

bool LocalizationManager::LoadLocalizedText(std::string_view fileName) {
    // Set even if the load fails, so the player counts as having chosen; the file name is stored
    // only after a success, which keeps the last usable choice.
    store().setInt(GameConstants::isLanguageSelected, 1);
    if (!load(fileName)) return false;
    store().setString(GameConstants::isSeletedLanguage, std::string(fileName));
    return true;
}

bool LocalizationManager::load(std::string_view fileName) {
    isReady = true;
    // Only listed files are accepted, and the position in the list becomes the language index:
    // "localizedText_korean.json" gives 2.
    const auto language = std::ranges::find(languageFiles, fileName);
    const auto file = language == languageFiles.end() ? std::nullopt : findTextAsset(fmt::format("lang/{}", fileName));
    if (!file) {
        logError("Cannot find file! lang/{}", fileName);
        return false;
    }

    // Filled apart from the table in use, so a syntax error, a missing field or a repeated key
    // leaves the current texts untouched.
    decltype(localizedText) texts;
    try {
        const auto document = nlohmann::json::parse(*file);
        for (const auto& item : document.at("items")) {
            const auto key = item.at("key").get<std::string>();
            if (!texts.emplace(key, item.at("value").get<std::string>()).second) throw Error("\"{}\" comes twice", key);
        }
        if (texts.empty()) throw Error("it holds no texts");
    } catch (const std::exception& fault) {
        logError("Cannot read {}: {}", fileName, fault.what());
        return false;
    }

    localizedText = std::move(texts);
    GameConstants::selectedLanguage() = static_cast<int>(language - languageFiles.begin());
    waitForLoadingData();
    return true;
}

void LocalizationManager::waitForLoadingData() {
    for (LocalizedText* label : scenes().findAll<LocalizedText>()) label->changeText();
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    if (const auto found = localizedText.find(key); found != localizedText.end()) return found->second;
    logWarning("No text for \"{}\"", key);
    return std::string(missingTextString);
}

std::string fillPattern(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    while (!pattern.empty()) {
        // A place is exactly three characters, so only one digit fits. With the single value
        // "150", "{0} of {1}" becomes "150 of {1}": place 1 is out of range, so its brace is
        // copied and the rest follows as plain text. Inserted values are not scanned again.
        const bool braced = pattern.size() >= 3 && pattern[0] == '{' && pattern[2] == '}';
        const std::size_t place = braced ? static_cast<std::size_t>(pattern[1] - '0') : values.size();
        if (place < values.size()) {
            text += values[place];
            pattern.remove_prefix(3);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

} // namespace saltmarrow
