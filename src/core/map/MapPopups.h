// Everything that pops up over the map: how each popup opens and closes, and which open by themselves.
#pragma once

#include "core/screens/Dialog.h"

#include <deque>

namespace saltmarrow {

class LevelManager;

enum class Popup {
    BuyTickets,
    SpinWheel,
    Rewarded,
    MapScrollButtons,
    RewardedCoins,
    RewardedConfirm,
    Tickets,
    Buffet,
    Whatsnew,
    LanguageSelection,
    BoostBuy,
    RemoteInApp,
    UnlockedLevel,
    OldUsers,
    Information,
    NoJobAvailable,
    Settings,
    Exit
};

class MapPopups : public Component {
public:
    static constexpr Pop specialOfferOpening{0.8F, 0.3F, 1, 0.3F, Ease::OutBack};

    Link<LevelManager> levelManager;
    std::map<Popup, Link<Dialog>> dialogs;
    /// One of them is picked at random.
    Links<Dialog> SpecialOffersPopup;
    /// The screen is clear when no child of these is active.
    Links<Node> layers;
    Link<Label> informationDialogueText;
    Links<Node> WhatsNewSubParts;
    Link<Node> PointingArrowBuffetButton;
    /// Buttons that appear as the player gets on; each may be absent.
    Link<Node> giftObj, offerTimer, SubscriptionButton;

    /// The scale that a popup comes to rest at, which its builder has to allow for.
    static float restScaleOf(Popup popup);
    void show(Popup popup);
    /// False when it was not open.
    bool close(Popup popup);

    using Operation = void (MapPopups::*)();
    struct Operations {
        /// Null for the popups that open with a message of their own: Information, and UnlockedLevel from the map.
        Operation open;
        /// What its cross and its OK call.
        Operation close;
    };
    /// The operations by name that open and close a popup, which are what its buttons call.
    static Operations operationsOf(Popup popup);

    // Each popup by name.
    void ShowBuyTicketsPopup() { show(Popup::BuyTickets); }
    void ShowBuyTicketsPopupCross() { close(Popup::BuyTickets); }
    void ShowSpinWheelPopup() { show(Popup::SpinWheel); }
    void SpinWheelPopupCross() { close(Popup::SpinWheel); }
    void ShowRewardedPopup() { show(Popup::Rewarded); }
    void ShowRewardedPopupCross() { close(Popup::Rewarded); }
    void ShowMapScrollbuttonsPopup() { show(Popup::MapScrollButtons); }
    void ShowMapScrollbuttonsPopupCross() { close(Popup::MapScrollButtons); }
    void ShowRewardedCoinsPopup() { show(Popup::RewardedCoins); }
    void ShowRewardedCoinsPopupCross() { close(Popup::RewardedCoins); }
    void ShowRewardedConfirmedPopup() { show(Popup::RewardedConfirm); }
    void ShowRewardedConfirmedPopupCross() { close(Popup::RewardedConfirm); }
    void ShowRewardedTicketsPopup() { show(Popup::Tickets); }
    void ShowRewardedTicketsPopupCross() { close(Popup::Tickets); }
    void ShowBuffetPopup() { show(Popup::Buffet); }
    void ShowBuffetPopupCross() { close(Popup::Buffet); }
    void ShowWhatsnewPopupPopup() { show(Popup::Whatsnew); }
    void ShowWhatsnewPopupCross() { close(Popup::Whatsnew); }
    void ShowLanguageSelectionPopup() { show(Popup::LanguageSelection); }
    void ShowLanguageSelectionCross() { close(Popup::LanguageSelection); }
    void BoostPopupCrossClicked() { close(Popup::BoostBuy); }
    void RemoteInAppPopupButtonClicked() { show(Popup::RemoteInApp); }
    void RemoteInAppPopupCrossClicked() { close(Popup::RemoteInApp); }
    void UnlockedLevelPopupCrossClicked() { close(Popup::UnlockedLevel); }
    void OnOldUsersPopupsClicekd() { close(Popup::OldUsers); }
    void showNoJobAvailableDialogue() { show(Popup::NoJobAvailable); }
    void clickOnOkbuttonOfFindJob() { close(Popup::NoJobAvailable); }
    void OnSettingsButtonClicked() { show(Popup::Settings); }
    void clickOnOkbuttonOfSettings() { close(Popup::Settings); }
    void OnExitPopupOpenClicked() { show(Popup::Exit); }
    void clickOnOkbuttonOfExit() { close(Popup::Exit); }
    void OnExitButtonClicked() { application().quit(); }

    bool isScreenClear() const;
    /// For whatever opens by itself: waits for its turn and for a clear screen, so that no popup covers another.
    void whenClear(std::function<void()> open);
    /// The offers and news that are due as the map starts.
    void openWhatIsDue();

    void BoostPopupButtonClicked();
    void ShowSpecialPopupButtonClicked();
    void ShowSpecialPopupButtonCrossClicked();
    void ShowWhatsnewNextPopupClicked(int page);
    /// Greets a player who has been here before.
    void ShowingPopup();

    void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
    void ShowWhyLevelCantOpenAssetBundle() { showInformationDialogue("Asset Downloading Required"); }
    void showPlayPreviousLevels() { showInformationDialogue("Play the previous levels"); }
    void showUnlockAfterLevel(int level) { showInformationDialogue("Unlock after Level {0}", level); }
    void showEnergyLowMsg();

private:
    void closeInformation() { close(Popup::Information); }
    void showInformationDialogue(std::string_view key, int first = 0, int second = 0);
    void checkRemoteOffer();
    Routine openInTurn();

    std::deque<std::function<void()>> waiting;
    Handle taking;
    /// Since the map started; the timed offer opens by itself only once in that time.
    bool remoteOfferShown = false;
};

} // namespace saltmarrow
