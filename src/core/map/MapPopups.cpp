/*
 * Opens and closes the map's popups with a motion and sounds chosen per popup, and queues the ones
 * that open by themselves. show() and close() look up the dialog in dialogs and its motion in
 * motionOf(). As the map starts, openWhatIsDue() hands offers and news to whenClear(), and
 * openInTurn() takes them from waiting, first come first served, while the screen is clear. What
 * has already been offered is kept in the store, whereas remoteOfferShown lasts only as long as
 * this component.
 */
#include "core/map/MapPopups.h"

#include "core/data/GameConstants.h"
#include "core/data/RemoteValues.h"
#include "core/map/LevelManager.h"
#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizedText.h"
#include "meta/menu/MainMenuUI.h"

namespace saltmarrow {

namespace {
struct Motion {
    Pop opening;
    Pop closing;
    SoundEffect openingSound{};
    SoundEffect closingSound{};
    /// Whether the button sound goes with those two.
    bool clicksOpen = false, clicksShut = false;
};

// Builds an opening that goes to peak and then settles at rest, leaving sounds and clicks at their
// defaults. BuyTickets reaches 0.9 in 0.1 s, then 1 in 0.5 s; SpinWheel takes the default 0.3 s
// for its second step.
constexpr Motion overshoot(float peak, float peakSeconds, float rest, Pop closing, float restSeconds = 0.3F) {
    return {{peak, peakSeconds, rest, restSeconds, Ease::OutBack}, closing};
}

// restScaleOf() reads the same entries, so a changed rest scale here also reaches the popup's
// builder. With no default label, a compiler can warn about a new popup that has no case.
constexpr Motion motionOf(Popup popup) {
    constexpr SoundEffect popUp = SoundManager::popUpSound;
    constexpr Pop spring{1.2F, 0.2F, 1, 1.5F, Ease::OutElastic};
    switch (popup) {
    case Popup::BuyTickets: return overshoot(0.9F, 0.1F, 1, {0.9F, 0.2F}, 0.5F);
    case Popup::SpinWheel:
    case Popup::Rewarded: return overshoot(0.85F, 0.5F, 0.9F, {0.85F, 0.2F});
    case Popup::MapScrollButtons: return overshoot(1, 1, 1, {});
    case Popup::RewardedCoins:
    case Popup::RewardedConfirm:
    case Popup::Tickets: return overshoot(0.9F, 0.5F, 0.9F, {0.85F, 0.2F});
    case Popup::Buffet: return overshoot(0.8F, 0.5F, 0.75F, {0.7F, 0.2F});
    case Popup::Whatsnew: return overshoot(0.95F, 0.5F, 0.85F, {0.9F, 0.2F});
    case Popup::LanguageSelection: return overshoot(0.85F, 0.5F, 0.85F, {0.75F, 0.2F});
    case Popup::BoostBuy:
    case Popup::RemoteInApp: return overshoot(1.1F, 0.3F, 1, {});
    case Popup::UnlockedLevel: return overshoot(0.9F, 0.5F, 0.85F, {}, 1.5F);
    case Popup::Information: return {spring, {1.02F, 0.2F, 1, 0.2F}, popUp, SoundManager::popDownSound, false, true};
    case Popup::NoJobAvailable:
    case Popup::Exit: return {spring, {1.2F, 0.2F, 1, 0.2F}, popUp, popUp, true, true};
    case Popup::Settings: return {{0.75F, 0.1F, 0.85F, 0.5F}, {}, popUp, popUp, true, true};
    case Popup::OldUsers: break;
    }
    return {};
}

constexpr double secondsBetweenLooks = 0.2;

constexpr Key isRemoteInAppStarted = "IsRemoteInAppStarted";
constexpr int remoteOfferLevel = 7;
constexpr int subscriptionLevel = 10;
constexpr int specialOfferLevel = 11;
constexpr int boostOfferLevel = 12;
constexpr int starsBetweenSpecialOffers = 5;
constexpr int firstCheckedStarCount = 2;
constexpr int freeSpinLevel = 3;

void showIf(const Link<Node>& button, bool wanted) {
    if (button) button->setActive(wanted);
}
} // namespace

float MapPopups::restScaleOf(Popup popup) {
    return motionOf(popup).opening.rest;
}

// BoostBuy and OldUsers open through methods that decide first: BoostPopupButtonClicked() may show
// RemoteInApp instead, and ShowingPopup() may show nothing. A caller must test open for null
// before calling through it.
MapPopups::Operations MapPopups::operationsOf(Popup popup) {
    switch (popup) {
    case Popup::BuyTickets: return {&MapPopups::ShowBuyTicketsPopup, &MapPopups::ShowBuyTicketsPopupCross};
    case Popup::SpinWheel: return {&MapPopups::ShowSpinWheelPopup, &MapPopups::SpinWheelPopupCross};
    case Popup::Rewarded: return {&MapPopups::ShowRewardedPopup, &MapPopups::ShowRewardedPopupCross};
    case Popup::MapScrollButtons:
        return {&MapPopups::ShowMapScrollbuttonsPopup, &MapPopups::ShowMapScrollbuttonsPopupCross};
    case Popup::RewardedCoins: return {&MapPopups::ShowRewardedCoinsPopup, &MapPopups::ShowRewardedCoinsPopupCross};
    case Popup::RewardedConfirm:
        return {&MapPopups::ShowRewardedConfirmedPopup, &MapPopups::ShowRewardedConfirmedPopupCross};
    case Popup::Tickets: return {&MapPopups::ShowRewardedTicketsPopup, &MapPopups::ShowRewardedTicketsPopupCross};
    case Popup::Buffet: return {&MapPopups::ShowBuffetPopup, &MapPopups::ShowBuffetPopupCross};
    case Popup::Whatsnew: return {&MapPopups::ShowWhatsnewPopupPopup, &MapPopups::ShowWhatsnewPopupCross};
    case Popup::LanguageSelection:
        return {&MapPopups::ShowLanguageSelectionPopup, &MapPopups::ShowLanguageSelectionCross};
    case Popup::BoostBuy: return {&MapPopups::BoostPopupButtonClicked, &MapPopups::BoostPopupCrossClicked};
    case Popup::RemoteInApp:
        return {&MapPopups::RemoteInAppPopupButtonClicked, &MapPopups::RemoteInAppPopupCrossClicked};
    case Popup::UnlockedLevel: return {nullptr, &MapPopups::UnlockedLevelPopupCrossClicked};
    case Popup::OldUsers: return {&MapPopups::ShowingPopup, &MapPopups::OnOldUsersPopupsClicekd};
    case Popup::Information: return {nullptr, &MapPopups::closeInformation};
    case Popup::NoJobAvailable: return {&MapPopups::showNoJobAvailableDialogue, &MapPopups::clickOnOkbuttonOfFindJob};
    case Popup::Settings: return {&MapPopups::OnSettingsButtonClicked, &MapPopups::clickOnOkbuttonOfSettings};
    case Popup::Exit: return {&MapPopups::OnExitPopupOpenClicked, &MapPopups::clickOnOkbuttonOfExit};
    }
    return {};
}

void MapPopups::show(Popup popup) {
    const Link<Dialog> dialog = dialogs[popup];
    // Leaving here keeps the side effects below from happening for a popup that has no dialog.
    if (!dialog) return;
    if (popup == Popup::Buffet) PointingArrowBuffetButton->hide();
    if (popup == Popup::RewardedConfirm) dialogs[Popup::RewardedCoins]->close({});
    // Tells the delayed opening in checkRemoteOffer() that the offer has been seen, whichever way
    // it was opened.
    if (popup == Popup::RemoteInApp) remoteOfferShown = true;
    const Motion motion = motionOf(popup);
    if (motion.clicksOpen) SoundManager::buttonSound();
    motion.openingSound();
    dialog->open(motion.opening);
}

bool MapPopups::close(Popup popup) {
    const Link<Dialog> dialog = dialogs[popup];
    const Motion motion = motionOf(popup);
    // The sounds and the Exit reset follow only a close that succeeded, so a second tap on a cross
    // stays silent.
    if (!dialog || !dialog->close(motion.closing)) return false;
    if (popup == Popup::Exit) levelManager->mainMenuUi->isEscapPressed = false;
    if (motion.clicksShut) SoundManager::buttonSound();
    motion.closingSound();
    return true;
}

// The layers' children count, not the layers themselves. With no layers at all the screen counts
// as clear.
bool MapPopups::isScreenClear() const {
    return std::ranges::all_of(
        layers, [](const Link<Node>& layer) { return std::ranges::none_of(layer->children(), &Node::isActive); });
}

// One routine serves the whole queue. A call made while it runs only adds an entry, which the loop
// finds on a later look.
void MapPopups::whenClear(std::function<void()> open) {
    waiting.push_back(std::move(open));
    if (!taking.isRunning()) taking = run(openInTurn());
}

Routine MapPopups::openInTurn() {
    // The first wait lets the rest of the scene start, which may put a screen up.
    co_await nextFrame();
    while (!waiting.empty()) {
        if (isScreenClear()) {
            // The entry leaves the queue before it runs, so open() may itself call whenClear().
            const std::function<void()> open = std::move(waiting.front());
            waiting.pop_front();
            open();
        }
        // This wait follows an opening too, so each look takes at most one entry. If that entry
        // puts nothing up, the next one gets its turn 0.2 s later.
        co_await realSeconds(secondsBetweenLooks);
    }
}

// Each popup is marked as seen only when its turn comes: one that is still waiting as a level starts is due again.
void MapPopups::openWhatIsDue() {
    const int levelsCompleted = store().getInt(GameConstants::LevelNo);
    logDebug("Gift box Open Remotevalue is {} and current level is {}", RemoteValues::Get_MainOfferLvl,
             levelsCompleted);
    showIf(giftObj, levelsCompleted >= RemoteValues::Get_MainOfferLvl);
    showIf(SubscriptionButton, LevelProgress::isUnlocked(subscriptionLevel));
    checkRemoteOffer();

    // Tests whether the key exists, not its value, and does so when queueing. The lambda owns its
    // copies of key and open because it runs after this function has returned.
    const auto openOnce = [this](const std::string& key, std::function<void()> open) {
        if (store().hasKey(key)) return;
        whenClear([key, open = std::move(open)] {
            store().setInt(key, 1);
            open();
        });
    };
    if (LevelProgress::isUnlocked(boostOfferLevel))
        openOnce("isLevel12BoostDone", [this] { BoostPopupButtonClicked(); });
    const int stars = LevelProgress::stars();
    // Stars at 5, 10, 15 and so on queue a special offer, each count under its own key. Zero is
    // excluded because 0 % 5 is also 0. Other counts from 2 up are just marked, and so is a
    // multiple of 5 reached before level 11 is unlocked: that count will not bring the offer
    // later.
    if (stars > 0 && stars % starsBetweenSpecialOffers == 0 && LevelProgress::isUnlocked(specialOfferLevel))
        openOnce(keyOf("levelx_", stars), [this] { ShowSpecialPopupButtonClicked(); });
    else if (stars >= firstCheckedStarCount)
        store().setInt(keyOf("levelx_", stars), 1);
    // TargetScreens writes this number whenever it shows a screen, so the spin is due when the
    // level last shown there was 3.
    if (store().getInt("LevelNumForSpin") == freeSpinLevel)
        openOnce("DefaultSPinDoneX", [this] { levelManager->features.initializeSpin(); });
    if (store().isSet("TutorialStart")) openOnce("isWhatsNewSHowed", [this] { ShowWhatsnewPopupPopup(); });
}

void MapPopups::checkRemoteOffer() {
    constexpr Key lastOfferOpened = "BoostRemoteInApp";
    constexpr int offer = RemoteValues::Get_NextOffer;
    // An offer is handled once, by number: with 2 stored and offer 3, 3 is stored at once and the
    // next start finds 3 < 3 false. An offer whose click key is set is stored too, but neither
    // started nor opened.
    if (LevelProgress::isUnlocked(remoteOfferLevel) && store().getInt(lastOfferOpened) < offer) {
        store().setInt(lastOfferOpened, offer);
        if (!store().isSet(keyOf("IsPromAdClicked_", offer))) {
            // While this stays set, later starts show the timer as well, and
            // BoostPopupButtonClicked() leads to the remote offer.
            store().setInt(isRemoteInAppStarted, 1);
            // The boost offer may have opened it in its place by then.
            after(1.5, [this] {
                whenClear([this] {
                    if (!remoteOfferShown) RemoteInAppPopupButtonClicked();
                });
            });
        }
    }
    showIf(offerTimer, store().isSet(isRemoteInAppStarted));
}

void MapPopups::BoostPopupButtonClicked() {
    show(store().isSet(isRemoteInAppStarted) ? Popup::RemoteInApp : Popup::BoostBuy);
}

void MapPopups::ShowSpecialPopupButtonClicked() {
    if (!SpecialOffersPopup.empty()) rng().pick(SpecialOffersPopup)->open(specialOfferOpening);
}

void MapPopups::ShowSpecialPopupButtonCrossClicked() {
    // Closes every offer, because the one picked at random is not recorded.
    for (const Link<Dialog>& offer : SpecialOffersPopup) offer->close({});
}

void MapPopups::ShowWhatsnewNextPopupClicked(int page) {
    // Page 0 is refused, as is a page past the end: with three parts, only 1 and 2 are accepted.
    if (page < 1 || page >= std::ssize(WhatsNewSubParts)) return;
    for (int i = 0; const Link<Node>& part : WhatsNewSubParts) part->setActive(i++ == page);
}

void MapPopups::ShowingPopup() {
    if (store().isSet("isColdDrinkTutorialPlayed")) show(Popup::OldUsers);
}

void MapPopups::ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) {
    // The level sentence has no {1}, so the star count matters only to the world sentence.
    showInformationDialogue(isLevel ? "You need {0} stars to play this level"
                                    : "You need {0} stars to open this world, and you have {1}",
                            requiredKeys, LevelProgress::stars());
}

void MapPopups::showEnergyLowMsg() {
    showInformationDialogue("You don't have enough energy to play this level, Buy some energy");
}

void MapPopups::showInformationDialogue(std::string_view key, int first, int second) {
    // All these messages share one popup and label, so a later message replaces the earlier text.
    setText(*informationDialogueText, key, first, second);
    show(Popup::Information);
}

} // namespace saltmarrow
