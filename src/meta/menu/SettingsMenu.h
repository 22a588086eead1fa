// The settings: the fan of buttons on the title screen, the sound switches and the language.
#pragma once

#include "core/screens/Dialog.h"

namespace saltmarrow {

class Consent;
class MapPopups;

/// Switches the sound or the music, and is crossed out while that is off.
class SoundSwitch : public Component {
public:
    enum class Kind { Sound, Music };

    Kind kind = Kind::Sound;
    Link<Node> offMark;

    void toggle();
    void onEnable() override { offMark->setActive(!isOn()); }

private:
    const char* key() const;
    bool isOn() const { return store().getInt(key(), 1) == 1; }
};

class SettingsMenu : public Component {
public:
    Link<MapPopups> popups;
    /// Its children fan out to `buttonsPosition`.
    Link<Node> settingsButtons;
    std::vector<Vec2> buttonsPosition;
    /// The full-screen list; the settings dialog has a smaller one, Popup::LanguageSelection.
    Link<Dialog> languageChooser;
    /// A first run asks for consent once the language is chosen.
    Link<Consent> consent;

    void clickOnSettingsButton();
    void moveButtonsBack();
    void clickOnMoreApp() { moveButtonsBack(); }

    static void clickOnLinkButtons(const std::string& link);
    /// Opens our social-media page.
    static void ContactUsClicked();
    static void OnRateUsClicked();

    void btnChangeLanguage();
    /// Opens the language chooser over the menu.
    void chandobject();
    /// A language button of the chooser.
    void SetLanguge(std::string_view filename);
    void SetLangugeSettingsPopup(std::string_view filename);

    void onStart() override;

private:
    bool toggleSettings = false;
};

} // namespace saltmarrow
