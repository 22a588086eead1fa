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
    coinsParticles->hide().show();
    SoundManager::coinsAddSound();
}

void MISCL::ButtonPopSound() {
    SoundManager::levelButtonAppearSound();
}

void MISCL::changeConditionOfCustomerToNormal() {
    if (auto* animator = node().get<Animator>()) animator->setState(GameConstants::normalAnimCustomer);
}

} // namespace saltmarrow
