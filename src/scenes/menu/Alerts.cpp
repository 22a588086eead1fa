/*
 * Builds the menu's message boxes and its consent and exit dialogs. addAlerts runs once through
 * the builders, which leave links to dialogs and labels in the Menu's parts; those parts then
 * react to the buttons. The two simple messages and the exit dialog share the chef's window and
 * text, while consent has a layout of its own.
 */
#include "scenes/menu/Menu.h"

#include "meta/menu/MainMenuUI.h"
#include "platform/ServiceSettings.h"
#include "services/consent/Consent.h"

namespace saltmarrow {

using namespace kit;

namespace {
constexpr Vec2 messageSize{1080, 600};
constexpr float buttonY = -165;

/// The chef, looking out of a window beside the text. Returns the text's label.
Label& addChefSaying(Node& content, std::string_view key, const char* mood) {
    // The window spans -465 to -185 and the text -155 to 465, so the pair is centred in the box
    // with a gap of 30.
    addChefWindow(addPanel(content, "ui/inset", {-325, 60}, {280, 280}), {}, {272, 272}, mood);
    Label& line = addValue(content, "Message", {155, 60}, body({620, 260}, 40));
    // With an empty key the label is left blank for its text to be set later, through the
    // reference returned.
    if (!key.empty()) setText(line, key);
    return line;
}

Label& addMessage(Menu& menu, Popup popup, const char* name, const char* title, std::string_view key,
                  const char* mood) {
    Node& content = menu.addPopup(popup, {.name = name, .title = title, .size = messageSize});
    addButton(content, {.name = "OK", .text = "OK", .at = {0, buttonY}}, menu.closes(popup));
    return addChefSaying(content, key, mood);
}

void addConsentDialog(Menu& menu) {
    Consent& consent = menu.consent;
    auto [dialog, content] =
        addDialog(menu.alerts, {.name = "ConsentDialog", .title = "Consent Required!", .size = {1400, 760}});
    // Consent is linked to its dialog and text, and both answers go to its methods. No onClose
    // handler is given here, unlike in the exit dialog.
    consent.dialog = dialog;
    consent.privacyTextLink = serviceSetting("addresses/privacyText");
    addIcon(content, "map/shield-big", {-490, 70}, 240);
    consent.mText = addText(content, Consent::PolicyText, {140, 70}, body({940, 400}, 36, Align::Left));
    // The three buttons span -610 to -230, -200 to 200 and 230 to 610. A wider one would eat into
    // the gaps of 30.
    addButton(content, {.name = "Decline", .text = "Decline", .tone = Tone::Blue, .at = {-420, -240}, .width = 380},
              calls(consent, &Consent::ConsentDeclined));
    addButton(content, {.name = "Accept", .text = "Accept", .at = {420, -240}, .width = 380},
              calls(consent, &Consent::ConsentAccepted));
    addLinkButton(
        content, "privacy",
        {.name = "PrivacyPolicy", .text = "Privacy policy", .tone = Tone::Grey, .at = {0, -240}, .width = 400},
        Consent::PrivacyPolicy);
}

void addExitDialog(Menu& menu) {
    auto [dialog, content] = addDialog(menu.alerts, {.name = "ExitDialog",
                                                     .title = "Leaving?",
                                                     .size = messageSize,
                                                     .restScale = MainMenuUI::dialogOpening.rest,
                                                     .onClose = menu.closes(Popup::Exit)});
    // Both the menu's UI and the table of popups get the same dialog, so that either can work on
    // it. Set one without the other and they would disagree about Popup::Exit.
    menu.ui.exitDialogue = menu.popups.dialogs[Popup::Exit] = dialog;
    addChefSaying(content, "Do you really want to quit?", "normal");
    addButton(content, {.name = "Quit", .text = "Quit", .tone = Tone::Red, .at = {-220, buttonY}, .width = 380},
              calls(menu.ui, &MainMenuUI::clickOnQuitButton));
    addButton(content, {.name = "PlayOn", .text = "Play on", .at = {220, buttonY}, .width = 380},
              calls(menu.ui, &MainMenuUI::clickOnPlayOn));
}
} // namespace

void addAlerts(Menu& menu) {
    // Made without a text: the label is kept so that each use can say why something is not
    // available yet.
    menu.popups.informationDialogueText =
        addMessage(menu, Popup::Information, "Information", "Not just yet", {}, "talk");
    addMessage(menu, Popup::NoJobAvailable, "NoJob", "All done!",
               "You have won all three stars here. Try another level!", "happy");
    addConsentDialog(menu);
    addExitDialog(menu);
}

} // namespace saltmarrow
