/*
 * giveCoins lays out the heap and arms it, the first tap after that bursts it, and isClicked holds
 * off further taps until coins are given again.
 */
#include "core/kitchen/CoinsAnimation.h"

#include "core/data/GameConstants.h"
#include "core/screens/SoundManager.h"

namespace saltmarrow {

void CoinsAnimation::giveCoins() {
    SoundManager::coinsThroughSound();
    coins->show();
    node().show();
    coinAnimation->play();
    isClicked = false;
}

void CoinsAnimation::onTap() {
    if (!std::exchange(isClicked, true)) animateCoins();
}

void CoinsAnimation::animateCoins() {
    coins->hide();
    // Hidden first, so that show switches the node on afresh even if an earlier burst left it
    // active.
    coinsParticles->hide().show();
    SoundManager::coinsAddSound();
}

Routine CoinsAnimation::runSoundOfCoins() {
    constexpr int clinks = 10;
    constexpr double secondsBetweenClinks = 0.1;
    // Ten clinks with a tenth of a second after each make one second in all.
    for (int clink = 0; clink < clinks; ++clink) {
        SoundManager::coinsAddSound();
        co_await seconds(secondsBetweenClinks);
    }
}

void MISCL::ButtonPopSound() {
    SoundManager::levelButtonAppearSound();
}

void MISCL::changeConditionOfCustomerToNormal() {
    if (auto* animator = node().get<Animator>()) animator->setState(GameConstants::normalAnimCustomer);
}

} // namespace saltmarrow
