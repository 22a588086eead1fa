// The periodic reward: boosts and coins every 24 hours, with a countdown on the map and two packs to go with it.
#pragma once

#include "core/screens/Dialog.h"

namespace saltmarrow {

class MainMenuUI;
class MapPopups;
struct Pack;

class GameSubscriptionHandler : public Component {
public:
    static constexpr Pop opening{0.6F, 0.05F, 0.5F, 0.1F};
    static inline Link<GameSubscriptionHandler> instance;

    Link<MainMenuUI> mainMenuUI;
    Link<MapPopups> popups;
    Link<Dialog> subscriptionDialogue, subsciptionOfferDialogue, congratulationDialogue;
    Link<Node> claimButton, timerButton;
    Links<Label> timerTexts;
    /// Shows a pack leaving for the wallet.
    std::function<void(const Pack&)> celebrate;

    /// What the congratulation is for.
    const Pack& granted() const { return *lastGranted; }

    /// Does nothing before the period is over.
    void ClaimSubscriptionReward();
    /// Grants the reward now, and begins a new period.
    void GiveSubscriptionReward();

    void clickOnSubscriptionButton();
    void clickOnSubscriptionOfferButton();
    void clickOnCongratulationDialogue(const Pack& pack);
    void clickOnCrossButtonOfSubscription();
    void clickOnCrossButtonOfOfferDialogue();
    void clickOnCrossButtonOfCongrates();

    void onCreate() override { instance = this; }
    void onStart() override;

private:
    void initializeSubscription();
    void SubscriptionDelayStartOver();
    Routine TimerRunning();

    const Pack* lastGranted = nullptr;
    Handle countdown;
};

} // namespace saltmarrow
