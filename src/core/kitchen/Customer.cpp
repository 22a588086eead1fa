// A customer's coming and waiting. Paying and leaving are in CustomerLeaving.cpp.
#include "core/kitchen/Customer.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/ProductsGame.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/GameManager.h"
#include "core/screens/SoundManager.h"

namespace saltmarrow {

namespace {

constexpr int noVoice = -1;
constexpr CustomerManner stranger{"", "walk", noVoice};
constexpr CustomerManner manners[] = {
    {.tag = "customer1", .walkAnimation = "walk", .voice = 0, .cheerSpeed = 2, .secondsBeforeLeaving = 1},
    {.tag = "customer2", .walkAnimation = "move", .voice = 1},
    {.tag = "customer3", .walkAnimation = "move", .voice = 2},
    {.tag = "customer4", .walkAnimation = "move", .voice = 3},
    {.tag = "customer5", .walkAnimation = "walk", .voice = 4},
    {.tag = "customer6", .walkAnimation = "walk", .voice = 5},
    {.tag = "customer7", .walkAnimation = "move", .voice = 6},
    {.tag = "customer8", .walkAnimation = "walk", .voice = 1},
};

constexpr float bubbleStepSeconds = 0.2F;
constexpr double secondsFromTimeOutToPaying = 3.5;

/// The level's customer time is meant for three dishes.
float patienceFor(std::size_t dishes, int customerTime) {
    return static_cast<float>(customerTime) / (dishes == 1 ? 3.0F : dishes == 2 ? 2.0F : 1.0F);
}

/// Stacks a dish's layers in the middle of a cell, as large as the cell allows.
void showDish(Node& row, const std::string& dish, Rect cell) {
    std::optional<Rect> bounds;
    for (const std::string& layer : ProductsGame::layersOf(dish)) {
        const Rect ink = row.addImage(ProductsGame::getSprite(layer), {}, layer).image().bounds();
        bounds = bounds.value_or(ink).including(ink.min).including(ink.max);
    }
    if (!bounds) return;
    for (Node* layer : row.children()) layer->position = -bounds->centre();
    row.position = cell.centre();
    row.setScale(std::min({1.1F, cell.width() / bounds->width(), cell.height() / bounds->height()})).show();
}

} // namespace

const CustomerManner& Customer::manner() const {
    const auto* found = std::ranges::find(manners, CustAnimation->tag, &CustomerManner::tag);
    return found == std::end(manners) ? stranger : *found;
}

void Customer::playAnimationOfCustomer(int state) {
    body->get<Animator>()->setState(state);
    auto& rig = *CustAnimation->get<SkeletonView>();
    switch (state) {
    case GameConstants::moveAnimCustomer: return rig.ChangeAnimation(manner().walkAnimation);
    case GameConstants::smileAnimCustomer: return rig.ChangeAnimation("happy", manner().cheerSpeed);
    case GameConstants::angryAnimCustomer: return rig.ChangeAnimation("angry");
    default: return rig.ChangeAnimation("normal");
    }
}

void Customer::walkTo(Vec2 place, float duration) {
    node().setSiblingIndex(0); // behind those who stand
    killTweens(node());
    tween().move(place, duration, Ease::OutSine);
}

void Customer::sendCustomerWithOrder(const Order& orderIDs, int task, CustomerStayPosition& place) {
    customerStayPosition = place;
    place.customerHoldingSpace = this;
    isSent = isWaiting = true;
    isTimeOut = false;
    bill = Bill::Open;
    rewardOfItems = dishesServed = dishesOnTheirWay = 0;
    timeOfCustomer = static_cast<float>(totalTime);
    targetedNumber = task;
    targetedImage->image().sprite = imagesOfTarget.at(task);
    setAngry(false);
    node().show();
    restart(stage, walkIn(orderIDs));
}

Routine Customer::walkIn(Order order) {
    playAnimationOfCustomer(GameConstants::moveAnimCustomer);
    walkTo(customerStayPosition->node().position, customerStayPosition->timeToReachPosition);
    co_await seconds(customerStayPosition->timeToReachPosition);

    playAnimationOfCustomer(GameConstants::hyAnimCustomer);
    timeOfCustomer = patienceFor(order.size(), totalTime);
    tween(orderBox->show()).scale(1, bubbleStepSeconds).scale(0.9F, bubbleStepSeconds);
    co_await seconds(2 * bubbleStepSeconds);

    orderID = std::move(order);
    loadOrders();
    SoundManager::CustomerSayHelloSound(1, manner().voice);
    restart(timerCoroutineOfCustomer, startTimerOfCustomer());
    if (isAutoServeOn) customerManager->gameManager->serveReadyItems();
}

void Customer::loadOrders() {
    SoundManager::loadOrderSound();
    const int level = customerManager->gameManager->levelNumber;
    const Vec2 cell{dishArea.width(), dishArea.height() / static_cast<float>(std::max<std::size_t>(orderID.size(), 1))};
    Vec2 centre{dishArea.centre().x, dishArea.max.y - cell.y / 2};
    for (std::size_t entry = 0; entry < orderID.size(); ++entry, centre.y -= cell.y) {
        const std::string& dish = orderID[entry];
        showDish(*orders.at(entry), dish, Rect::around(centre, cell));
        if (dish == "D1" || dish == "A3") customerManager->sendIDForTutorial(dish);
        if (level != 1 && GameConstants::isTutorialLevel(level)) customerManager->sendIDForTutorial(dish);
    }
}

Routine Customer::startTimerOfCustomer() {
    const float halfTime = timeOfCustomer / 2;
    Image& bar = patienceBar->image();
    bar.sprite = patienceBarGreen;
    patienceBar->parent()->show();
    if (isAutoOn) co_return;

    tween(patienceBar).fill(0, timeOfCustomer);
    for (const float fullTime = timeOfCustomer;; timeOfCustomer -= 1) {
        const float left = timeOfCustomer / fullTime;
        bar.sprite = left < 0.25F ? patienceBarRed : left < 0.5F ? patienceBarOrange : patienceBarGreen;
        if (timeOfCustomer <= halfTime && !isAngery) {
            SoundManager::CustomerAngrySound(1, manner().voice);
            SoundManager::wrongPickSound();
            setAngry(true);
        }
        if (timeOfCustomer <= 0) break;
        co_await seconds(1);
    }

    isTimeOut = true;
    SoundManager::CustomerAngrySound(1, manner().voice);
    playAnimationOfCustomer(GameConstants::angryAnimCustomer);
    restart(stage, collectReward(secondsFromTimeOutToPaying));
    // Last, since it may end the level and send this customer away.
    customerManager->customerIsAngry(ItemsEconomy::customerAngryStatusNumber);
}

void Customer::stopTimer() {
    timerCoroutineOfCustomer.stop();
    killTweens(*patienceBar);
}

void Customer::setAngry(bool angry) {
    isAngery = angry;
    angerMark->setActive(angry);
    targetedImage->setActive(!angry && targetedNumber == GameManager::ThumbsUp);
}

void Customer::giveCupCakeToCustomer(Node& cupCake) {
    SoundManager::sparckleSound();
    tween(cupCake).moveWorld(coinsParticles->worldPosition(), 0.3F).call([this] { refillPatience(); }).destroy();
}

void Customer::refillPatience() {
    if (!timerCoroutineOfCustomer.isRunning()) return;
    stopTimer();
    tween(patienceBar).fill(1, 0.2F).call([this] {
        setAngry(false);
        timeOfCustomer = static_cast<float>(totalTime);
        restart(timerCoroutineOfCustomer, startTimerOfCustomer());
    });
}

} // namespace saltmarrow
