// The prize wheel. A spin costs a video, except for the first, which is offered after level 3.
#pragma once

#include "core/screens/Dialog.h"
#include "meta/shop/Goods.h"

namespace saltmarrow {

class MainMenuUI;
class MapPopups;

class SpinWheel : public Component {
public:
    static constexpr const char* videoTag = "SPINWHEEL";
    static constexpr Pop opening{0.75F, 0.3F};
    /// Clockwise from the pointer, with the wheel at rest.
    static constexpr std::array<Prize, 8> segments{{{Good::Coins, 300},
                                                    {Good::Gems, 30},
                                                    {Good::Gems, 20},
                                                    {Good::Coins, 100},
                                                    {Good::NoBurn, 1},
                                                    {Good::InstantCook, 1},
                                                    {Good::Coins, 500},
                                                    {Good::HappyCustomer, 1}}};
    /// This one doubles the player's coins, and gives its own amount only to an empty purse.
    static constexpr std::size_t doublingSegment = 3;
    static constexpr float anglePerItem = 360.F / segments.size();

    Link<MainMenuUI> mainMenuUI;
    /// Where a prize that was won and not claimed waits to be shown again.
    Link<MapPopups> popups;
    Link<Dialog> dailySpin, claimRewardDialogue;
    /// Where the map's button goes back to from above its first-time overlay.
    Link<Node> SpinWheelBtnOriginalParent;
    /// Shows a prize leaving for the wallet.
    std::function<void(Prize, Vec2 from)> celebrate;
    // These are empty until the wheel has first been opened.
    Link<Node> spin, CloseBtn, freeSpinButton, videoSpinButton;
    Link<Animation> pointer;

    static bool isEarned();
    static bool hasFreeSpin();
    /// What the segment under the pointer is worth.
    Prize prize() const;

    /// Opens the wheel, if it is time.
    void initializeSpin();
    void clickOnDailySpinButton();
    void closeTutorial();
    /// The spin button, in either of its looks.
    void onClick();
    void RewardedVideoComplete();
    void giveReward();
    void clickOnCrossButton();

    void onStart() override;

private:
    void schedualSpin();
    void clickOnSpinbutton();
    void hideButtons();
    /// The prize dialog, over the wheel as it stopped.
    void offerClaim();
    Routine SpinTheWheel();
    Routine playSound();
    /// Brings back the wheel as it stopped, with its prize to claim.
    void resumeSpin();
    static std::size_t segmentAt(float degrees);
    std::size_t spinnumber() const { return segmentAt(spin->rotation); }

    /// From the start of a spin until its prize is claimed.
    bool spinning = false;
};

/// The wheel answers its own spin button, and the video that pays for a spin.
using RewardSpinWheel = SpinWheel;

} // namespace saltmarrow
