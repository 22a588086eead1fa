/*
 * Builds the settings dialog and two language choosers. The choosers share one layout and differ
 * in the SettingsMenu method that their buttons call: one is a popup opened from the settings
 * dialog, the other a dialog that menu.settings keeps as its languageChooser.
 */
#include "scenes/menu/Menu.h"

#include "meta/menu/MainMenuUI.h"
#include "meta/menu/SettingsMenu.h"
#include "services/consent/Consent.h"

namespace saltmarrow {

using namespace kit;

namespace {
/// By language index. Every language file gives each of them in its own script.
constexpr std::array languageNames{"English", "Japanese", "Korean", "Indonesian", "Thai", "Turkish", "Russian"};
constexpr Vec2 languagePanel{1180, 780};

// Button i passes on languageFiles[i], so the names and the files must stay in the same order, and
// a new language needs an entry in both.
void addLanguages(Menu& menu, Node& content, void (SettingsMenu::*choose)(std::string_view)) {
    for (std::size_t i = 0; i < languageNames.size(); ++i) {
        const bool alone = i + 1 == languageNames.size();
        // Two columns, with the last button centred on a row of its own: index 3 lands at (265,
        // 57) and index 6 at (0, -239). This needs an odd number of languages, since with an even
        // one the last button would overlap its neighbour. The cast keeps the sum signed, as an
        // unsigned row would wrap around below zero.
        const Vec2 at{alone ? 0 : i % 2 == 0 ? -265 : 265, 205 - 148 * static_cast<int>(i / 2)};
        addButton(content,
                  {.name = languageNames[i], .text = languageNames[i], .tone = Tone::Blue, .at = at, .width = 500},
                  calls(menu.settings, choose, LocalizationManager::languageFiles[i]));
    }
}

void addSettingsDialog(Menu& menu) {
    Node& content =
        menu.addPopup(Popup::Settings, {.name = "SettingsDialog", .title = "Settings", .size = {1040, 640}});
    // Sound comes first, on the left, and music second, on the right, with the same flag choosing
    // place, switch and caption.
    for (const bool isMusic : {false, true}) {
        Node& row = addPanel(content, "ui/inset", {isMusic ? 225 : -225, 135}, {420, 150});
        addSoundSwitch(row, isMusic, {-125, 0});
        addText(row, isMusic ? "Music" : "Sound", {70, 0}, body({240, 100}, 40, Align::Left)).node().name = "Caption";
    }
    addButton(content, {"Language", "Language", "map/globe", Tone::Blue, {-225, -35}, 420},
              menu.shows(Popup::LanguageSelection));
    addButton(content, {"Privacy", "Privacy", "map/shield", Tone::Blue, {225, -35}, 420},
              calls(menu.consent, &Consent::clickOnPrivacyButton));
    addButton(content, {"Quit", "Quit", "map/door", Tone::Red, {-225, -185}, 420}, menu.shows(Popup::Exit));
    addButton(content, {"OK", "OK", "ui/play", Tone::Green, {225, -185}, 420}, menu.closes(Popup::Settings));
}
} // namespace

void addSettings(Menu& menu) {
    addSettingsDialog(menu);
    addLanguages(
        menu,
        menu.addPopup(Popup::LanguageSelection, {.name = "LanguagePopup", .title = "Language", .size = languagePanel}),
        &SettingsMenu::SetLangugeSettingsPopup);
    auto [chooser, content] =
        addDialog(menu.dialogs, {.name = "LanguageChooser", .title = "Language", .size = languagePanel});
    menu.settings.languageChooser = chooser;
    addLanguages(menu, content, &SettingsMenu::SetLanguge);
}

} // namespace saltmarrow
