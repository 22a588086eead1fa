/*
 * Opens the wheel, pays for a spin with the free one or a video, and turns it to a segment whose
 * prize the player then claims. The result is the wheel's own rotation: segmentAt turns degrees
 * into an index, and prize works from that. The index is also stored when the spin starts and
 * deleted on the claim, so that onStart can bring back an unclaimed prize. Meanwhile spinning
 * stays true and keeps a second spin from starting.
 */
#include "meta/rewards/SpinWheel.h"

#include "core/data/ItemsEconomy.h"
#include "core/map/MapPopups.h"
#include "core/screens/SoundManager.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/rewards/DailyWindow.h"
#include "services/AdsUtility.h"

#include <cmath>

namespace saltmarrow {

namespace {
// Unscoped, since MainMenuUI hands the value over as an int. This code only moves it forward, from
// 0 to 1 to 2.
enum FreeSpin { NotYetOffered, Offered, Used };

constexpr int shortestSpin = 6, longestSpin = 9;
constexpr float quickestHalfTurn = 0.35F, slowestHalfTurn = 0.86F;
constexpr float coastingSeconds = 2;
constexpr Pop prizePop{1.1F, 0.3F, 1, 0.3F};
/// The segment that a spin will stop at, from its start until its prize is claimed.
constexpr Key prizeWaitingKey = "SpinWheelPrizeWaiting";

int freeSpin() {
    return MainMenuUI::GetSpinWheelTutorial();
}
} // namespace

bool SpinWheel::isEarned() {
    return store().getInt(GameConstants::levelNumber) > ItemsEconomy::SpinwheelAfterLevel;
}

bool SpinWheel::hasFreeSpin() {
    return freeSpin() == Offered || (freeSpin() == NotYetOffered && isEarned());
}

void SpinWheel::onStart() {
    if (store().hasKey(prizeWaitingKey)) popups->whenClear([this] { resumeSpin(); });
}

void SpinWheel::initializeSpin() {
    if (store().firstTime(GameConstants::isDailySpinForFirstTime) || dailyWindow::hasPassed()) schedualSpin();
}

void SpinWheel::schedualSpin() {
    clickOnDailySpinButton();
    dailyWindow::restart();
}

void SpinWheel::clickOnDailySpinButton() {
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    // Opened before the rest, as the wheel and its buttons are empty until then.
    dailySpin->open(opening);
    spin->rotation = 0;
    CloseBtn->show();
    freeSpinButton->setActive(hasFreeSpin());
    videoSpinButton->setActive(!hasFreeSpin());
    if (!hasFreeSpin()) return;
    // onClick takes only Offered as free, so the first opening has to store it.
    MainMenuUI::SetSpinWHeelTutorial(Offered);
    closeTutorial();
}

void SpinWheel::closeTutorial() {
    mainMenuUI->SpinWheelGameplayBtnparent->setParent(*SpinWheelBtnOriginalParent);
    mainMenuUI->SpinWheelTutorial->hide();
}

void SpinWheel::onClick() {
    if (spinning) return;
    if (freeSpin() == Offered) {
        MainMenuUI::SetSpinWHeelTutorial(Used);
        return clickOnSpinbutton();
    }
    GameConstants::checkForWatchVideo() = videoTag;
    AdsUtility::showRewardedVideo();
}

void SpinWheel::RewardedVideoComplete() {
    // The player may have shut the wheel while the video was on its way.
    if (!dailySpin->isOpen()) clickOnDailySpinButton();
    clickOnSpinbutton();
}

void SpinWheel::clickOnSpinbutton() {
    // Sets the flag and tests its old value in one step; giveReward clears it.
    if (std::exchange(spinning, true)) return;
    hideButtons();
    run(SpinTheWheel());
}

void SpinWheel::hideButtons() {
    for (const Link<Node>& button : {freeSpinButton, videoSpinButton, CloseBtn}) button->hide();
}

void SpinWheel::offerClaim() {
    claimRewardDialogue->open(prizePop);
    SoundManager::popUpSound();
}

Routine SpinWheel::SpinTheWheel() {
    const auto randomTime = static_cast<float>(rng().range(shortestSpin, longestSpin + 1));
    // Negative degrees, 180 for each half turn. A half turn of 0.8 seconds gives -225 a second.
    const float speed = -180 / rng().between(quickestHalfTurn, slowestHalfTurn);
    // A spin of 6 seconds at -225 turns steadily for 4 seconds, -900 degrees, then coasts through
    // -225 more: -1125 in all.
    const float steadySeconds = randomTime - coastingSeconds;
    // Easing out over half the distance sets off at the same speed, so the wheel slows without a jerk.
    const float steadyTurn = speed * steadySeconds, coastingTurn = speed * coastingSeconds / 2;
    // Known now, so that a game left before the claim still owes the prize.
    store().setInt(prizeWaitingKey, static_cast<int>(segmentAt(spin->rotation + steadyTurn + coastingTurn)));
    tween(spin)
        .rotateBy(steadyTurn, steadySeconds, Ease::Linear)
        .rotateBy(coastingTurn, coastingSeconds, Ease::OutQuad);
    Handle ticking = run(playSound());
    co_await seconds(randomTime);

    // playSound loops without end and has to be stopped from here.
    ticking.stop();
    SoundManager::spinStopedSound();
    co_await seconds(0.5);
    offerClaim();
}

Routine SpinWheel::playSound() {
    for (;;) {
        SoundManager::spiningSound();
        pointer->play();
        co_await seconds(0.3);
    }
}

void SpinWheel::resumeSpin() {
    const int segment = store().getInt(prizeWaitingKey);
    if (segment < 0 || segment >= std::ssize(segments)) {
        logWarning("Ignoring the wheel's waiting prize, which is damaged");
        return store().deleteKey(prizeWaitingKey);
    }
    dailySpin->open(opening);
    // Puts the same segment back under the pointer: 3 gives 135 degrees, which segmentAt reads as
    // 3.
    spin->rotation = static_cast<float>(segment) * anglePerItem;
    hideButtons();
    spinning = true;
    offerClaim();
}

std::size_t SpinWheel::segmentAt(float degrees) {
    constexpr long count = segments.size();
    // Rounds to the nearest of 8 steps of 45 degrees. -1125 is step -25; % 8 leaves -1, so count
    // is added and the result is 7.
    return static_cast<std::size_t>((std::lround(degrees / anglePerItem) % count + count) % count);
}

Prize SpinWheel::prize() const {
    const int coins = balanceOf(Good::Coins).get();
    // Depends on the coins held now. With 700 coins segment 3 gives 700 more; with none, its own
    // 100.
    return spinnumber() == doublingSegment && coins > 0 ? Prize{Good::Coins, coins} : segments[spinnumber()];
}

void SpinWheel::giveReward() {
    if (!claimRewardDialogue->close(prizePop, [this] { clickOnCrossButton(); })) return;
    spinning = false;
    // Taken once and before the grant: after doubling 700 coins, prize would answer 1400.
    const Prize won = prize();
    won.grant();
    store().deleteKey(prizeWaitingKey);
    spinnumber() == 0 ? SoundManager::coinsAddSound() : SoundManager::sparckleSound();
    SoundManager::popUpSound();
    mainMenuUI->showGems();
    mainMenuUI->showCoins();
    celebrate(won, claimRewardDialogue->node().worldPosition());
}

void SpinWheel::clickOnCrossButton() {
    SoundManager::buttonSound();
    SoundManager::popUpSound();
    dailySpin->close({0.75F, 0, 0.3F, 0.3F});
}

} // namespace saltmarrow
