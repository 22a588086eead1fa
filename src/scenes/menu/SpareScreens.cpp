/*
 * Builds screens that interrupt the player: consent questions, a tracking notice, a lost
 * connection, the games service dialogs and a cover for transitions. The questions share
 * addQuestion, which turns a list of answers into a row of buttons on a dim layer. The component
 * that handles the answers is created before its dialog, because the button callbacks are bound to
 * it, and the links it needs are filled in around that.
 */
#include "scenes/menu/SpareScreens.h"

#include "meta/menu/GamesService.h"
#include "meta/menu/Loading.h"
#include "meta/menu/SettingsMenu.h"
#include "scenes/menu/Menu.h"
#include "services/consent/Consent.h"
#include "services/consent/ConsentPanels.h"

namespace saltmarrow {

using namespace kit;

namespace {
constexpr Vec2 wide{1200, 700}, tall{760, 940};

struct Answer {
    const char* text;
    Action action;
};

/// A question with its answers along the bottom, on a dim layer that `dim` becomes the parent of.
Node& addQuestion(Node& dim, const char* title, const char* text, Vec2 size, const std::vector<Answer>& answers) {
    auto [dialog, content] = addDialog(dim, {.name = "Question", .title = title, .size = size, .dim = &dim});
    // The dialog is shown at once, so from then on it is the dim layer that decides whether the
    // question can be seen.
    dialog.node().show();
    if (size.x > size.y) {
        addChefWindow(addPanel(content, "ui/inset", {-390, 100}, {260, 260}), {}, {252, 252}, "talk");
        addText(content, text, {140, 100}, body({740, 300}, 36));
    } else {
        addText(content, text, {0, 50}, body(size - Vec2{180, 340}, 36));
    }
    // The row is centred: two answers stand at -165 and 165, a single one at 0. Items in braces
    // are evaluated from left to right, so the colour is chosen from x before std::exchange moves
    // it on by 330. Answers left of the centre are blue and the rest green, so a lone answer is
    // green.
    for (float x = -165 * static_cast<float>(answers.size() - 1); const Answer& answer : answers)
        addButton(content,
                  {answer.text,
                   answer.text,
                   {},
                   x < 0 ? Tone::Blue : Tone::Green,
                   {std::exchange(x, x + 330), 130 - size.y / 2},
                   300},
                  answer.action);
    return content;
}

// The same question is built twice, once for each orientation, with the same actions behind both.
// Neither layer is shown here.
void addBothLayouts(OrientedLayout& layouts, const char* title, const char* text, const std::vector<Answer>& answers) {
    layouts.landscape = addDim(layouts.node(), "Landscape");
    layouts.portrait = addDim(layouts.node(), "Portrait");
    addQuestion(*layouts.landscape, title, text, wide, answers);
    addQuestion(*layouts.portrait, title, text, tall, answers);
}
} // namespace

void addConsentGate(Node& parent, std::string scene) {
    LoadingScreen& screen = addLoadingScreen(parent);
    auto& loader = screen.node().show().add<QuickLoading>();
    loader.screen = screen;
    loader.loadingSceneName = std::move(scene);
    // The loader is switched off as soon as it is set up, so that loading doesn't start under the
    // question. The gate gets a link to it below.
    loader.setEnabled(false);

    // Added after the loading screen, so that the question stands in front of it.
    Node& dim = addDim(parent, "ConsentGate").show();
    auto& gate = dim.add<ConsentForAdsInitializing>();
    gate.quickLoadingComponent = loader;
    addQuestion(dim, "Consent Required!", Consent::PolicyText, wide,
                {{"Decline", calls(gate, &ConsentForAdsInitializing::ConsentRejected)},
                 {"Accept", calls(gate, &ConsentForAdsInitializing::ConsentAccepted)}});
}

void addSimpleConsent(Node& parent, bool askOnce) {
    Node& home = parent.addChild("SimpleConsent");
    // ConsentScript is a kind of CustomConsentScript, so the reference can hold either, and
    // everything below is wired through the base class.
    CustomConsentScript& script = askOnce ? home.add<ConsentScript>() : home.add<CustomConsentScript>();
    // This link must be set before addQuestion, which builds its dialog on the layer it points to.
    script.consentDailouge = addDim(home, "Dim").show();
    Node& content = addQuestion(
        *script.consentDailouge, "Privacy", "Do you agree to our terms and our privacy policy?", wide,
        {{"No", calls(script, &CustomConsentScript::No)}, {"Yes", calls(script, &CustomConsentScript::Yes)}});
    addLinkButton(content, "privacy", {"PrivacyPolicy", "Privacy policy", {}, Tone::Grey, {-230, -100}, 420},
                  CustomConsentScript::openPrivacyPolicy);
    addLinkButton(content, "terms", {"Terms", "Terms", {}, Tone::Grey, {230, -100}, 420},
                  CustomConsentScript::openTermPolicy);
}

void addTrackingPanels(Node& parent) {
    auto& panels = parent.addChild("Tracking").add<ATTDialog>();
    // One action serves both layouts. It hides the node above them, so the notice goes away
    // whichever layout was answered.
    const Action proceed = [panels = Link(panels)] {
        panels->OKClicked();
        panels->node().hide();
    };
    addBothLayouts(panels, "Privacy", "Next you will be asked whether advertisements may be chosen for you.",
                   {{"OK", proceed}});
}

void addNoInternetDialog(Node& parent) {
    auto& dialog = parent.addChild("NoInternet").add<NoInternetDialog>();
    addBothLayouts(
        dialog, "No connection", "Please check your connection and try again.",
        {{"Quit", calls(dialog, &NoInternetDialog::quite)}, {"Retry", calls(dialog, &NoInternetDialog::retry)}});
}

GamesService& addGamesService(Node& parent, SettingsMenu& settings) {
    // The service lives on the settings node, not under the parent, which only holds the dialogs.
    // It therefore lasts as long as the settings do.
    auto& service = settings.node().add<GamesService>();
    service.settings = settings;
    auto [dialog, content] = addDialog(parent, {.name = "GamesService",
                                                .title = "Games service",
                                                .size = {1160, 660},
                                                .onClose = calls(service, &GamesService::closeGameCenterDialogue)});
    service.gamecenterDialogue = dialog;
    addButton(content, {"Coins", "Leaderboard", "ui/coin", Tone::Blue, {-255, 130}, 480},
              calls(service, &GamesService::clickOnShowLeaderBoadCoins));
    addButton(content, {"Gems", "Leaderboard", "ui/gem", Tone::Blue, {255, 130}, 480},
              calls(service, &GamesService::clickOnShowLeaderBoadGems));
    addButton(content, {"Achievements", "Achievements", "map/trophy", Tone::Blue, {0, -20}, 560},
              calls(service, &GamesService::clickOnShowAchievments));
    addButton(content, {"SignOut", "Sign out", {}, Tone::Red, {-255, -180}, 480},
              calls(service, &GamesService::signOutGameCenter));
    addButton(content, {"SignIn", "Sign in", {}, Tone::Green, {255, -180}, 480},
              calls(service, &GamesService::signInGameCenter));

    // Achievements take two steps: this dialog's Next button asks the service to show the list
    // built below. Closing either one also goes through the service, each with its own method.
    auto [overview, page] = addDialog(parent, {.name = "AchievementsDialog",
                                               .title = "Achievements",
                                               .onClose = calls(service, &GamesService::clickOnHideAchievments)});
    service.achievementsDialogue = overview;
    addIcon(page, "map/trophy", {0, 80}, 140);
    addButton(page, {.name = "ShowAll", .text = "Next", .at = {0, -160}},
              calls(service, &GamesService::showAchievements));
    auto [list, rows] = addDialog(parent, {.name = "AchievementsList",
                                           .title = "Achievements",
                                           .restScale = GamesService::listScale,
                                           .onClose = calls(service, &GamesService::hideAchievements)});
    service.achievementsList = list;
    addText(rows, "Nothing here yet", {}, body({700, 120}));
    return service;
}

Transition& addTransition() {
    // The cover gets a root of its own in the scene list, so it doesn't hang from the nodes of any
    // one screen.
    auto& transition = scenes().addRoot("Transition").add<Transition>();
    // The tap area spans the canvas, so that taps don't reach what lies under the cover while it
    // is shown.
    transition.TransitionCanvas = addTitlePicture(transition.node(), "Cover").setTapArea(canvasSize).hide();
    return transition;
}

} // namespace saltmarrow
