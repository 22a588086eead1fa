// A customer's coming and waiting. Paying and leaving are in CustomerLeaving.cpp.
#include "core/kitchen/Customer.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/ProductsGame.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/GameManager.h"
#include "core/screens/SoundManager.h"

namespace saltmarrow {

namespace {

constexpr float bubbleStepSeconds = 0.2F, bubbleRestScale = 0.9F;
constexpr float largestDishScale = 1.35F;
constexpr float orangeBelow = 0.5F, redBelow = 0.25F;
constexpr float cupcakeSeconds = 0.3F, refillSeconds = 0.2F;
constexpr double secondsFromTimeOutToPaying = 3.5;

/// The level's customer time is meant for three dishes.
float patienceFor(std::size_t dishes, int customerTime) {
    // A level time of 60 gives 20 seconds for one dish, 30 for two and the full 60 for three or
    // more.
    return static_cast<float>(customerTime) / (dishes == 1 ? 3.0F : dishes == 2 ? 2.0F : 1.0F);
}

/// Stacks a dish's layers in the middle of a cell, as large as the cell allows.
void showDish(Node& row, const std::string& dish, Rect cell) {
    std::optional<Rect> bounds;
    for (const std::string& layer : ProductsGame::layersOf(dish)) {
        // The layers are first added at the origin, so that their bounds can be joined; the joint
        // centre then moves to the row's own origin, which keeps the layers aligned with each
        // other.
        const Rect ink = row.addImage(ProductsGame::getSprite(layer), {}, layer).image().bounds();
        bounds = bounds.value_or(ink).including(ink.min).including(ink.max);
    }
    if (!bounds) return;
    for (Node* layer : row.children()) layer->position = -bounds->centre();
    row.position = cell.centre();
    // The tightest limit wins: a dish of 80 by 80 in a cell of 100 by 60 gets min(1.35, 1.25,
    // 0.75) = 0.75, the same both ways, so it is not distorted.
    row.setScale(std::min({largestDishScale, cell.width() / bounds->width(), cell.height() / bounds->height()})).show();
}

} // namespace

void Customer::walkTo(Vec2 place, float duration, Ease ease) {
    node().setSiblingIndex(0); // behind those who stand
    killTweens(node());
    tween().move(place, duration, ease);
}

void Customer::resetThing() {
    orderID.clear();
    isTimeOut = isAngery = false;
    rewardOfItems = dishesServed = dishesOnTheirWay = 0;
    timeOfCustomer = static_cast<float>(totalTime);
}

void Customer::sendCustomerWithOrder(const Order& orderIDs, int task, CustomerStayPosition& place) {
    // The place and the customer are tied to each other before the walk begins, so the place
    // counts as occupied while its customer is still on the way.
    customerStayPosition = place;
    place.customerHoldingSpace = this;
    isSent = isWaiting = true;
    bill = Bill::Open;
    resetThing();
    if (!bodySprites.empty()) body->child(1).image().sprite = bodySprites.front();
    targetedNumber = task;
    targetedImage->image().sprite = imagesOfTarget.at(task);
    setAngry(false);
    node().show();
    restart(stage, walkIn(orderIDs));
}

// Takes the order by value, since the routine goes on long after the caller's reference may have
// ended.
Routine Customer::walkIn(Order order) {
    playAnimationOfCustomer(GameConstants::moveAnimCustomer, true);
    walkTo(customerStayPosition->node().position, customerStayPosition->timeToReachPosition, Ease::OutSine);
    co_await seconds(customerStayPosition->timeToReachPosition);

    node().bringToFront(); // of those still walking
    doOffAnimationOfCustomer();
    playAnimationOfCustomer(GameConstants::hyAnimCustomer);
    timeOfCustomer = patienceFor(order.size(), totalTime);
    fitBubbleTo(order.size());
    tween(orderBox->show()).scale(1, bubbleStepSeconds).scale(bubbleRestScale, bubbleStepSeconds);
    co_await seconds(2 * bubbleStepSeconds);

    // Not before now: a dish served into the empty bubble would have no row to fly to.
    orderID = std::move(order);
    loadOrders();
    SayHelloCustomerSound();
    restart(timerCoroutineOfCustomer, startTimerOfCustomer());
    // Comes after the order is set, as dishes can only be matched to entries that are there.
    if (isAutoServeOn) customerManager->gameManager->serveReadyItems();
}

void Customer::loadOrders() {
    SoundManager::loadOrderSound();
    const int level = customerManager->gameManager->levelNumber;
    // At least one dish is assumed, to avoid dividing by zero. In an area 300 high, three dishes
    // get cells of 100, centred 50, 150 and 250 below the top.
    const Vec2 cell{dishArea.width(), dishArea.height() / static_cast<float>(std::max<std::size_t>(orderID.size(), 1))};
    Vec2 centre{dishArea.centre().x, dishArea.max.y - cell.y / 2};
    for (std::size_t entry = 0; entry < orderID.size(); ++entry, centre.y -= cell.y) {
        const std::string& dish = orderID[entry];
        showDish(*orders.at(entry), dish, Rect::around(centre, cell));
        // These two are reported at any level; the next line reports every dish of the tutorial
        // levels other than the first.
        if (dish == "D1" || dish == "A3") customerManager->sendIDForTutorial(dish);
        if (level != 1 && GameConstants::isTutorialLevel(level)) customerManager->sendIDForTutorial(dish);
    }
}

// Counts patience down in steps of a second while a tween drains the bar smoothly beside it. From
// 20 seconds, the customer turns angry at 10, the bar is orange from 9, since 10 is not below
// half, and red from 4. Running out starts the payment for whatever has been served.
Routine Customer::startTimerOfCustomer() {
    const float halfTime = timeOfCustomer / 2;
    Image& bar = patienceBar->image();
    bar.sprite = patienceBarGreen;
    patienceBar->parent()->show();
    // Under the boost the bar stays as it is and the routine ends here, so refillPatience finds no
    // running timer and does nothing.
    if (isAutoOn) co_return;

    tween(patienceBar).fill(0, timeOfCustomer);
    for (const float fullTime = timeOfCustomer;; timeOfCustomer -= 1) {
        const float left = timeOfCustomer / fullTime;
        bar.sprite = left < redBelow ? patienceBarRed : left < orangeBelow ? patienceBarOrange : patienceBarGreen;
        if (timeOfCustomer <= halfTime && !isAngery) {
            angrySound();
            SoundManager::wrongPickSound();
            setAngry(true);
        }
        if (timeOfCustomer <= 0) break;
        co_await seconds(1);
    }

    isTimeOut = true;
    angrySound();
    playAnimationOfCustomer(GameConstants::angryAnimCustomer);
    // For these 3.5 seconds the bill is still open, so a dish that completes the order makes
    // gotFood replace the wait with payment at once.
    restart(stage, collectReward(secondsFromTimeOutToPaying));
    // Last, since it may end the level and send this customer away.
    customerManager->customerIsAngry(ItemsEconomy::customerAngryStatusNumber);
}

void Customer::stopTimer() {
    // The countdown and the bar's tween are separate, so both must be stopped or the bar would
    // drain on.
    timerCoroutineOfCustomer.stop();
    killTweens(*patienceBar);
}

void Customer::offPatienceBar() {
    stopTimer();
    patienceBar->parent()->hide();
    patienceBar->image().fillAmount = 1;
}

void Customer::giveCupCakeToCustomer(Node& cupCake) {
    SoundManager::sparckleSound();
    tween(cupCake).moveWorld(middle(), cupcakeSeconds).call([this] { refillPatience(); }).destroy();
}

void Customer::refillPatience() {
    // A cupcake may land after the customer has begun to pay or has run out of patience; it then
    // changes nothing.
    if (!timerCoroutineOfCustomer.isRunning()) return;
    stopTimer();
    // stopTimer kills this tween too, so a customer who leaves during the refill does not get a
    // new countdown.
    tween(patienceBar).fill(1, refillSeconds).call([this] {
        setAngry(false);
        // Set before the restart, because the timer takes its full and half time from it. The
        // refill grants the level's whole time, whatever the number of dishes.
        timeOfCustomer = static_cast<float>(totalTime);
        restart(timerCoroutineOfCustomer, startTimerOfCustomer());
    });
}

} // namespace saltmarrow
