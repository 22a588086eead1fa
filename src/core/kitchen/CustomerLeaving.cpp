// A customer's being served, paying and leaving.
#include "core/data/ItemsEconomy.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/GameManager.h"
#include "core/screens/SoundManager.h"

namespace saltmarrow {

// A dish counts from the moment it is matched, so that one in the air when time runs out is not lost.
void Customer::expectFood(int orderNumber, int price) {
    orderID.at(orderNumber) = servedEntry;
    rewardOfItems += price;
    ++dishesServed;
    ++dishesOnTheirWay;
}

bool Customer::isOrderComplete() const { return !orderID.empty() && dishesServed == std::ssize(orderID); }

void Customer::gotFood() {
    if (--dishesOnTheirWay > 0 || !isOrderComplete()) return;
    customerManager->customerServed();
    if (bill == Bill::Open) restart(stage, collectReward(0));
    showPraise();
}

Routine Customer::collectReward(double delay) {
    if (delay > 0) co_await seconds(delay);
    bill = Bill::Due;
    stopTimer();
    customerManager->removecustomerFromList(*this);
    showReward();
    tween(targetedImage).move(positionsOfMoveTargetImages[1], 0.2F).move(positionsOfMoveTargetImages[2], 0.4F).hide().move(positionsOfMoveTargetImages[0], 0.1F);
    co_await seconds(0.6);

    pay();
    if (!isAngery) {
        closeOrderBox();
        playAnimationOfCustomer(GameConstants::smileAnimCustomer);
    }
    SoundManager::CustomerHappySound(1, manner().voice);
    co_await seconds(manner().secondsBeforeLeaving);
    co_await quitCustomer();
}

void Customer::showReward() {
    SoundManager::coinsAddSound();
    coinsParticles->hide().setActive(targetedNumber == GameManager::Coins && rewardOfItems > 0);
    const bool counts = rewardOfItems != 0 && !(isAngery && targetedNumber == GameManager::ThumbsUp);
    targetedImage->setActive(counts);

    coinsText->label().text = fmt::format("+{}", rewardOfItems);
    coinsText->setActive(counts);
    coinsText->opacity = 1;
    coinsText->position = textPositions[1];
    tween(coinsText).opacity(0, 1, Ease::InQuart);
    tween(coinsText).move(textPositions[0], 1).hide();

    if (!targetobjScale) return;
    Node& sparkle = shashkaParticles->copy().show();
    sparkle.setWorldPosition(coinsParticles->worldPosition());
    tween(sparkle)
        .moveWorld(targetobjScale->worldPosition(), 0.75F)
        .call([this] { tween(targetobjScale).scale(1.25F, 0.25F, Ease::OutBack).scale(1, 0.25F, Ease::Linear); })
        .destroy();
}

void Customer::showPraise() {
    constexpr Vec2 rise{0, 5 * worldUnit};
    angerMark->hide();
    Node& praise = imageWow->copy().show();
    praise.image().sprite = rng().pick(wowSprites);
    tween(praise.setScale(0.4F)).scale(1, 0.3F, Ease::OutBack);
    tween(praise).moveBy(rise, 3);
    tween(praise).fade(0, 1.5F, Ease::InCubic).destroy();
}

void Customer::pay() {
    bill = Bill::Closed;
    customerManager->gameManager->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
    ItemsEconomy::SET_GET_TOTAL_SERVERCUSTOMERS_OF_GAME.add(1);
}

void Customer::closeOrderBox() {
    killTweens(*orderBox);
    tween(orderBox).scale(1, 0.2F).scale(0.3F, 0.2F).hide().call([this] {
        for (Node* child : orderBox->children())
            if (child->tag == coinMarkerTag) child->destroy();
    });
}

void Customer::resetCustomer() {
    if (!customerStayPosition) return;
    if (bill == Bill::Due || (bill == Bill::Open && isOrderComplete())) pay();
    bill = Bill::Closed;
    restart(stage, quitCustomer());
}

Routine Customer::quitCustomer() {
    isWaiting = false;
    orderID.clear();
    for (const Link<Node>& row : orders) row->hide().destroyChildren();
    stopTimer();
    patienceBar->parent()->hide();
    patienceBar->image().fillAmount = 1;
    targetedImage->hide();
    closeOrderBox();

    const float walk = customerStayPosition->timeToOutPosition;
    customerStayPosition->customerHoldingSpace = nullptr;
    customerStayPosition = nullptr;
    playAnimationOfCustomer(GameConstants::moveAnimCustomer);
    walkTo(positionsOfCustomer[0], walk);
    customerManager->gameManager->sendNextCustomer();
    co_await seconds(walk);

    isSent = false;
    killTweens(node());
    coinsParticles->hide();
    node().position = positionsOfCustomer[1];
    node().hide();
}

} // namespace saltmarrow
