// The calendar of seven days. Each 24 hours make the current day's reward available once; the seventh repeats.
#pragma once

#include "core/screens/Dialog.h"
#include "meta/shop/Goods.h"

namespace saltmarrow {

class MainMenuUI;

class OTDailyBonus : public Component {
public:
    struct Day {
        Link<Image> page;
        /// Shown once the day is claimed, and while it can be.
        Link<Node> tick, halo;
        /// The day's reward, in the chef's speech bubble.
        Link<Node> reward;
    };

    static constexpr const char* videoTag = "DAILYSPINREWARDS";
    static constexpr Pop opening{0.9F, 0.3F, 0.8F, 0.3F};
    static constexpr std::array<Prize, 7> rewards{{{Good::Coins, 300},
                                                   {Good::Gems, 30},
                                                   {Good::Gems, 20},
                                                   {Good::NoBurn, 1},
                                                   {Good::InstantCook, 1},
                                                   {Good::HappyCustomer, 1},
                                                   {Good::Coins, 500}}};

    Link<MainMenuUI> mainMenuUI;
    Link<Dialog> dailySpin;
    /// On the map's button, while there is something to claim.
    Link<Node> reminder;
    /// Shows a reward leaving for the wallet.
    std::function<void(Prize, Vec2 from)> celebrate;

    // These are empty until the dialog has first been opened.
    std::vector<Day> ItemsBg;
    Sprite ItemUnlockedBg;
    Link<Node> buttons, comeBackNote, speechBubble;
    Link<Label> speech;
    Link<SkeletonView> chef;

    /// Makes a reward available and opens the dialog, if it is time.
    void initializeSpin();
    void clickOnDailySpinButton();
    void clickOnCrossButton();
    void giveReward() { claim(1); }
    void OnDoubleRewardClicked();
    void giveDoubleReward() { claim(2); }

    void onStart() override;

private:
    void schedualSpin();
    void claim(int times);
    void BonusforTommorrow();
    void UnlockAllItems();
    void showButtons();
    Routine ShowPopupMessege(const char* mood);

    Handle speaking;
};

} // namespace saltmarrow
