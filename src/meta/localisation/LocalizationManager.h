// The language in force: loads one language file and translates keys for the whole game.
#pragma once

#include "engine/Engine.h"

#include <fmt/format.h>

#include <array>
#include <unordered_map>

namespace saltmarrow {

class LocalizationManager : public Component {
public:
    /// By language index. English comes first, and is the language until the player chooses another.
    static constexpr std::array<std::string_view, 7> languageFiles{
        "localizedText_en.json",        "localizedText_japanes.json", "localizedText_korean.json",
        "localizedText_indonesia.json", "localizedText_thai.json",    "localizedText_turkish.json",
        "localizedText_russia.json"};
    static constexpr std::string_view missingTextString = "Localized text not found";

    static inline Link<LocalizationManager> instance;
    /// The lasting manager, made with the saved language when it is first asked for.
    static LocalizationManager& shared();
    /// False on a first run, and after the player asked for another language and has not chosen one yet.
    static bool isLanguageChosen();

    /// The player's choice: stores it and translates every label. A file that cannot be used changes no text.
    bool LoadLocalizedText(std::string_view fileName);
    /// Goes back to the stored choice, or to English when there is none.
    void CallingWithSavedLanguage();
    std::string GetLocalizedValue(std::string_view key) const;
    bool GetIsReady() const { return isReady; }

private:
    bool load(std::string_view fileName);
    /// Puts the loaded texts on the labels in sight; the others follow when they are shown.
    static void waitForLoadingData();

    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> localizedText;
    bool isReady = false;
};

/// Puts values in the place of {0}, {1} and so on. Braces that name no value stay as they are.
std::string fillPattern(std::string_view pattern, const std::vector<std::string>& values);

/// `localized("Earn {0} coins in {1} seconds", 150, 60)` in the language in force.
template <class... Values>
std::string localized(std::string_view key, const Values&... values) {
    return fillPattern(LocalizationManager::shared().GetLocalizedValue(key), {fmt::to_string(values)...});
}

} // namespace saltmarrow
