/*
 * Runs the settings buttons, the sound switches and the choice of language. One flag records
 * whether the buttons are fanned out, and both the settings button and other menus fold them
 * through moveButtonsBack. A language can be picked in the chooser, which leads on to the consent
 * question, or in the settings popup, which does not.
 */
#include "meta/menu/SettingsMenu.h"

#include "core/data/GameConstants.h"
#include "core/map/MapPopups.h"
#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizationManager.h"
#include "platform/ServiceSettings.h"
#include "services/AdsUtility.h"
#include "services/consent/Consent.h"

namespace saltmarrow {

namespace {
constexpr float fanSeconds = 0.3F;
} // namespace

const char* SoundSwitch::key() const {
    return kind == Kind::Sound ? GameConstants::soundStatus : GameConstants::musicStatus;
}

void SoundSwitch::toggle() {
    store().setInt(key(), isOn() ? 0 : 1);
    // From here on isOn reflects the value just stored, so the mark and the music follow the new
    // state. Only music has to be started or stopped at once.
    offMark->setActive(!isOn());
    if (kind == Kind::Music) isOn() ? SoundManager::playMusic() : SoundManager::stopMusic();
}

void SettingsMenu::onStart() {
    // A first run, or a player who asked to change the language and left before choosing.
    if (!LocalizationManager::isLanguageChosen()) languageChooser->open({});
}

void SettingsMenu::clickOnSettingsButton() {
    if (toggleSettings) return moveButtonsBack();
    toggleSettings = true;
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    for (std::size_t i = 0; Node * button : settingsButtons->children()) {
        // A folding tween may still be running, and its closing hide would make the button vanish
        // after it has been brought out again.
        killTweens(*button);
        // Buttons and positions are paired by order, so there must be a position for every child.
        tween(button->show()).move(buttonsPosition.at(i++), fanSeconds);
    }
}

void SettingsMenu::moveButtonsBack() {
    SoundManager::buttonSound();
    SoundManager::popDownSound();
    // Callers need not know whether the buttons are out: the exchange clears the flag, and a call
    // while they are folded ends here, after the sounds.
    if (!std::exchange(toggleSettings, false)) return;
    for (Node* button : settingsButtons->children()) tween(*button).move({}, fanSeconds).hide();
}

void SettingsMenu::clickOnLinkButtons(const std::string& link) {
    SoundManager::buttonSound();
    application().openUrl(link);
}

void SettingsMenu::ContactUsClicked() {
    application().openUrl(serviceSetting("addresses/social"));
}

void SettingsMenu::OnRateUsClicked() {
    AdsUtility::openRateApp();
}

void SettingsMenu::btnChangeLanguage() {
    // Only the flag is cleared; the stored file name stays, so the game keeps its present language
    // until a new one is picked.
    store().setInt(GameConstants::isLanguageSelected, 0);
    chandobject();
}

void SettingsMenu::chandobject() {
    languageChooser->open({1, 0.2F});
}

void SettingsMenu::SetLanguge(std::string_view filename) {
    // The result is not needed: if the file cannot be used the old texts stay, and the chooser
    // closes all the same.
    LocalizationManager::shared().LoadLocalizedText(filename);
    languageChooser->close({});
    // Follows the load, so that texts looked up from here on are in the language just chosen.
    consent->askUnlessAnswered();
}

void SettingsMenu::SetLangugeSettingsPopup(std::string_view filename) {
    popups->clickOnOkbuttonOfSettings();
    LocalizationManager::shared().LoadLocalizedText(filename);
    popups->ShowLanguageSelectionCross();
}

} // namespace saltmarrow
