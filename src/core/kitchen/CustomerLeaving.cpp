// A customer's being served, paying and leaving.
#include "core/data/GameConstants.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/GameManager.h"
#include "core/screens/SoundManager.h"

namespace saltmarrow {

namespace {

constexpr float iconHopSeconds = 0.2F, iconFlightSeconds = 0.4F, iconReturnSeconds = 0.1F;
constexpr float coinsTextSeconds = 1;
constexpr float sparkleSeconds = 0.75F, pulseSize = 1.25F, pulseSeconds = 0.25F;
constexpr Vec2 praiseRise{0, 5 * worldUnit};
constexpr float praiseRiseSeconds = 3, praiseFadeSeconds = 1.5F;
constexpr float bubbleStepSeconds = 0.2F, closedBubbleScale = 0.3F;

} // namespace

// A dish counts from the moment it is matched, so that one in the air when time runs out is not lost.
void Customer::getDishesAndSet(int orderNumber, int price) {
    // The entry is overwritten, not erased, so it cannot be matched twice while the order keeps
    // the length that isOrderComplete compares with.
    orderID.at(orderNumber) = servedEntry;
    rewardOfItems += price;
    ++dishesServed;
    ++dishesOnTheirWay;
}

bool Customer::isOrderComplete() const {
    // Before the order is shown, and again after leaving, it is empty; without the first test, 0
    // dishes of 0 would count as complete.
    return !orderID.empty() && dishesServed == std::ssize(orderID);
}

void Customer::gotFood() {
    // Waits for the last dish in the air: with two on their way, the first to land leaves 1 and
    // returns.
    if (--dishesOnTheirWay > 0 || !isOrderComplete()) return;
    customerManager->customerServed();
    // Once the bill is due or closed, a restart would pay a second time.
    if (bill == Bill::Open) restart(stage, collectReward(0));
    showPraise();
}

// Takes the bill from Open to Due here and to Closed in pay. While it is Due, resetCustomer knows
// that a payment is owed and can make it if the level ends during the icon's flight.
Routine Customer::collectReward(double delay) {
    if (delay > 0) co_await seconds(delay);
    bill = Bill::Due;
    stopTimer();
    // Off the list, the customer can no longer be matched with a dish or chosen for a cupcake.
    customerManager->removecustomerFromList(*this);
    showReward();
    const auto& [rest, hop, away] = positionsOfMoveTargetImages;
    tween(targetedImage).move(hop, iconHopSeconds).move(away, iconFlightSeconds).hide().move(rest, iconReturnSeconds);
    // The reward is counted after 0.2 + 0.4 = 0.6 seconds, when the icon has reached its far stop.
    co_await seconds(iconHopSeconds + iconFlightSeconds);

    pay();
    // An angry customer keeps the bubble open until quitCustomer closes it.
    if (!isAngery) {
        closeOrderBox();
        playAnimationOfCustomer(GameConstants::smileAnimCustomer);
    }
    happySound();
    co_await seconds(manner().secondsBeforeLeaving);
    co_await quitCustomer();
}

void Customer::showReward() {
    SoundManager::coinsAddSound();
    coinsParticles->hide().setActive(targetedNumber == GameManager::Coins && rewardOfItems > 0);
    // Nothing is shown for an empty reward, nor for an angry customer when the goal is thumbs up.
    const bool counts = rewardOfItems != 0 && !(isAngery && targetedNumber == GameManager::ThumbsUp);
    targetedImage->setActive(counts);

    coinsText->label().text = fmt::format("+{}", rewardOfItems);
    coinsText->setActive(counts);
    coinsText->opacity = 1;
    // The last flight left the text at its far end and faded out, so place and opacity are set
    // anew.
    coinsText->position = textPositions[1];
    tween(coinsText).opacity(0, coinsTextSeconds, Ease::InQuart);
    tween(coinsText).move(textPositions[0], coinsTextSeconds).hide();

    if (!targetobjScale) return;
    // A copy flies and is destroyed; the original stays for the next payment.
    Node& sparkle = shashkaParticles->copy().show();
    sparkle.setWorldPosition(middle());
    tween(sparkle)
        .moveWorld(targetobjScale->worldPosition(), sparkleSeconds)
        .call([this] {
            tween(targetobjScale).scale(pulseSize, pulseSeconds, Ease::OutBack).scale(1, pulseSeconds, Ease::Linear);
        })
        .destroy();
}

void Customer::showPraise() {

    Node& praise = imageWow->copy().show();
    praise.image().sprite = rng().pick(wowSprites);
    tween(praise).moveBy(praiseRise, praiseRiseSeconds);
    ChangeAlphaColor(praise);
}

void Customer::ChangeAlphaColor(Node& praise) {
    tween(praise).fade(0, praiseFadeSeconds, Ease::Linear).destroy();
}

void Customer::pay() {
    // Closed before the manager hears of it, so that a resetCustomer set off by that call would
    // not pay again.
    bill = Bill::Closed;
    customerManager->gameManager->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
}

void Customer::closeOrderBox() {
    killTweens(*orderBox);
    tween(orderBox).scale(1, bubbleStepSeconds).scale(closedBubbleScale, bubbleStepSeconds).hide().call([this] {
        for (Node* child : orderBox->children())
            if (child->tag == coinMarkerTag) child->destroy();
    });
}

void Customer::resetCustomer() {
    // Without a place the customer is either away or already walking out, and is left to finish.
    if (!customerStayPosition) return;
    // Pays what is owed: a reward still in flight, or a full order whose last dish is in the air.
    // An open, unfinished order pays nothing.
    if (bill == Bill::Due || (bill == Bill::Open && isOrderComplete())) pay();
    bill = Bill::Closed;
    restart(stage, quitCustomer());
}

Routine Customer::quitCustomer() {
    isWaiting = false;
    orderID.clear();
    for (const Link<Node>& row : orders) row->hide().destroyChildren();
    offPatienceBar();
    targetedImage->hide();
    closeOrderBox();

    // Read before the link to the place is cleared two lines below.
    const float walk = customerStayPosition->timeToOutPosition;
    customerStayPosition->customerHoldingSpace = nullptr;
    customerStayPosition = nullptr;
    // It sets off slowly, still in its mood, and finds its stride once the bubble has closed.
    walkTo(positionsOfCustomer[0], walk, Ease::InSine);
    // Called once the place is free, so the next customer can take it. This one stays isSent until
    // out of sight, so it is not chosen again during the walk.
    customerManager->gameManager->sendNextCustomer();
    co_await seconds(2 * bubbleStepSeconds);
    playAnimationOfCustomer(GameConstants::moveAnimCustomer, true);
    // With timeToOutPosition at 2, the pauses are 0.4 and 1.6 seconds, which together match the
    // walk.
    co_await seconds(walk - 2 * bubbleStepSeconds);

    isSent = false;
    doOffAnimationOfCustomer();
    killTweens(node());
    coinsParticles->hide();
    node().position = positionsOfCustomer[1];
    node().hide();
}

} // namespace saltmarrow
