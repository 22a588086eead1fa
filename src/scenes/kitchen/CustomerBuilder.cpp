/*
 * Creates the customer manager with its standing places and one customer per character, then links
 * the customers to the place their payments fly to. A customer is put together in three steps on
 * one node: the animated body, the order bubble with its patience bar, and the rewards. The parts
 * are built up front, with the bubble, its rows and the rewards hidden, and are stored as links in
 * Customer. The bubble is resized later through the fitBubbleTo callback. aimPaymentsAt walks the
 * finished list, so it has to come after addCustomers.
 */
#include "scenes/kitchen/CustomerBuilder.h"

#include "core/data/GameConstants.h"
#include "core/kitchen/CoinsAnimation.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "scenes/kit/Kit.h"

namespace saltmarrow {

namespace {

/// A customer's origin is its waist, at the counter's back edge.
constexpr float waistHeight = fromTopLeft(0, 492).y;
// Doors and standing places share waistHeight, so the way between them is level.
constexpr Vec2 leftDoor{-1100, waistHeight}, rightDoor{1100, waistHeight};

/// The middle of the open order bubble. Rewards show there, where they hide no face.
constexpr Vec2 bubbleMiddle{-238, 184};

// Takes x from the canvas's left edge and converts it. The order of the calls becomes the order of
// customerStayPosition.
void addPlace(CustomerManager& manager, float x) {
    auto& place =
        manager.node().addChild("StayPosition", {fromTopLeft(x, 0).x, waistHeight}).add<CustomerStayPosition>();
    place.timeToReachPosition = 2.2F;
    place.timeToOutPosition = 2.6F;
    manager.customerStayPosition.push_back(place);
}

// Puts the reactions on a "Body" node and the skeleton on a child of it, so that scaling the body
// carries the whole figure. The nod and the jump finish by calling back to return the customer to
// normal; the stamp has no such call. A new clip that the customer must recover from needs its own
// closing call.
void addBody(Customer& customer, const std::string& character) {
    customer.body = customer.node().addChild("Body");
    customer.chest = {0, 70};
    customer.isAnimationDependent = true;
    const kit::Action settle = kit::calls(customer, &Customer::SetCustomerToNormal);
    const kit::Action land = kit::calls(customer.body->add<MISCL>(), &MISCL::changeConditionOfCustomerToNormal);
    const Clip nod = [settle](Tween& t) { t.scale({1.03F, 0.96F}, 0.1F).scale(1, 0.25F, Ease::OutBack).call(settle); };
    const Clip jump = [land](Tween& t) { t.scale({0.97F, 1.06F}, 0.15F).scale(1, 0.4F, Ease::OutBounce).call(land); };
    const Clip stamp = [](Tween& t) { t.punchScale(0.06F, 0.5F); };
    customer.body->add<Animator>().states = {{GameConstants::hyAnimCustomer, nod},
                                             {GameConstants::smileAnimCustomer, jump},
                                             {GameConstants::angryAnimCustomer, stamp}};
    customer.CustAnimation = customer.body->addChild("Rig");
    customer.CustAnimation->tag = character;
    customer.CustAnimation->add<SkeletonView>(character);
}

/// A short order gets a short bubble, which leaves more of the room in view.
void fitBubble(Customer& customer, std::size_t dishes) {
    // Indexed by the number of dishes, so an empty order is as tall as one dish. Raising
    // maxDishesPerOrder needs another height here, because entries left out would be 0.
    constexpr float heights[maxDishesPerOrder + 1] = {216, 216, 336, 416};
    constexpr Vec2 dishMargin{16, 18};
    constexpr float paperWidth = 246, barLane = 30, barMargin = 24;
    // Larger counts use the last entry instead of reading past the array.
    const float height = heights[std::min<std::size_t>(dishes, maxDishesPerOrder)];

    // Needs orderBox, its "Paper" child and patienceBar, so it can run only after addBubble has
    // set them.
    Node& paper = *customer.orderBox->find("Paper");
    const Vec2 size{paperWidth, height};
    paper.image().size = size;
    const Rect sheet = Rect::around(paper.position, size);
    // Leaves a lane on the right for the patience bar. Two dishes give paper of 246 by 336 and a
    // dish area of 246 - 32 - 30 = 184 by 336 - 36 = 300.
    customer.dishArea = {sheet.min + dishMargin, sheet.max - dishMargin - Vec2{barLane, 0}};

    const float barLength = height - 2 * barMargin;
    // patienceBar is the coloured fill and its parent is the track, so both are resized. For two
    // dishes the track is 336 - 48 = 288 long and the fill 280.
    customer.patienceBar->parent()->image().size = Vec2{26, barLength};
    customer.patienceBar->image().size = Vec2{18, barLength - 8};
}

void addBubble(Customer& customer) {
    // It grows from the tip of its tail.
    Node& bubble = customer.node().addChild("OrderBubble", {-92, 191}).setScale(0.3F).hide();
    bubble.addImage("order/bubble", {-145, 0}, "Paper");
    bubble.addImage("order/tail");
    customer.orderBox = bubble;
    // Holds the customer by reference, which works because the callback is stored in that same
    // customer; the component must not move to another address.
    customer.fitBubbleTo = [&customer](std::size_t dishes) { fitBubble(customer, dishes); };
    // Makes the rows for the largest order at once, so a dish's index in an order can be its index
    // in `orders`.
    for (int dish = 0; dish < maxDishesPerOrder; ++dish) {
        Node& row = bubble.addChild("Dish").hide();
        row.add<Animation>([](Tween& appear) { appear.opacity(0, 0).opacity(1, 0.15F); }, true);
        customer.orders.push_back(row);
    }

    customer.patienceBarGreen = "order/bar-green";
    customer.patienceBarOrange = "order/bar-orange";
    customer.patienceBarRed = "order/bar-red";
    // hide() acts on the track, not on the fill that is stored; to show the bar, show its parent.
    customer.patienceBar =
        bubble.addImage("order/bar", {-47, 0}).hide().addImage(customer.patienceBarGreen, {}, "Patience");
    // Anchored at the bottom, so the bar sinks from the top as fillAmount falls.
    customer.patienceBar->image().fillFrom = Image::Fill::FromBottom;
}

void addRewards(Customer& customer) {
    Node& node = customer.node();
    customer.coinsParticles = node.addChild("Coins", bubbleMiddle).hide();
    // Coins spread 22 either side of 90, and gravity brings them back. One leaving straight up at
    // 640 is at its starting height again after 2 * 640 / 1500, about 0.85 seconds, just within
    // its lifetime of 0.9.
    customer.coinsParticles->add<Particles>(ParticleStyle{.sprites = {"ui/coin"},
                                                          .count = 10,
                                                          .burst = true,
                                                          .lifetime = 0.9F,
                                                          .direction = {68, 112},
                                                          .speed = {380, 640},
                                                          .gravity = {0, -1500},
                                                          .spin = {-300, 300},
                                                          .size = {0.3F, 0.48F}});

    customer.imagesOfTarget = {"ui/coin", "ui/dish", "ui/thumbs-up"};
    customer.positionsOfMoveTargetImages = {Vec2{84, 50}, Vec2{104, 110}, Vec2{104, 330}};
    customer.targetedImage =
        node.addImage("ui/coin", customer.positionsOfMoveTargetImages[0], "Reward").setScale(0.7F).hide();

    customer.textPositions = {bubbleMiddle + Vec2{0, 130}, bubbleMiddle + Vec2{0, 70}};
    customer.coinsText = kit::addValue(node, "Paid", {}, kit::bold({220, 90}, 64, Colour::hex(0xffe268))).node().hide();

    customer.wowSprites = Sprite::sequence("order/praise");
    // Uses the first praise sprite as the starting picture, so the sequence must not be empty.
    customer.imageWow = node.addImage(customer.wowSprites.front(), bubbleMiddle - Vec2{0, 105}, "Praise").hide();
    customer.imageWow->add<Animation>([](Tween& pop) { pop.scale(0.4F, 0).scale(1, 0.3F, Ease::OutBack); }, true);
}

// Index counts from 0 but names from 1: index 2 is "customer3". Even indexes start at the left
// door and odd ones at the right.
Customer& addCustomer(CustomerManager& manager, int index) {
    const std::string character = fmt::format("customer{}", index + 1);
    const bool fromLeft = index % 2 == 0;
    auto& customer = manager.node().addChild(character, fromLeft ? leftDoor : rightDoor).hide().add<Customer>();
    customer.customerManager = manager;
    // The opposite door comes first and the customer's own door second; the second is read from
    // the node, which still stands where it was created.
    customer.positionsOfCustomer = {fromLeft ? rightDoor : leftDoor, customer.node().position};
    addBody(customer, character);
    addBubble(customer);
    addRewards(customer);
    return customer;
}

} // namespace

// Starts the list at firstCharacter and wraps round, so each character appears once: with eight,
// starting from 6 gives 6, 7, 0, 1 and so on to 5. firstCharacter must not be negative, as the
// remainder would be negative too.
CustomerManager& addCustomers(Node& parent, int firstCharacter) {
    auto& manager = parent.addChild("Customers").add<CustomerManager>();
    manager.coinsImage = "ui/coin";
    for (float x : {860.0F, 1320.0F, 400.0F, 1780.0F}) addPlace(manager, x);
    for (int turn = 0; turn < Customer::characterCount; ++turn)
        manager.customer.push_back(addCustomer(manager, (firstCharacter + turn) % Customer::characterCount));
    return manager;
}

// All customers share one sparkle node and one target. Customers added to the manager after this
// call would have neither.
void aimPaymentsAt(CustomerManager& manager, Node& targetIcon, Node& layer) {
    Node& sparkle = layer.addImage("ui/sparkle", {}, "PaymentSparkle").hide();
    kit::addSparkles(sparkle, {}, {70, 70});
    for (const Link<Customer>& customer : manager.customer) {
        customer->shashkaParticles = sparkle;
        customer->targetobjScale = targetIcon;
    }
}

} // namespace saltmarrow
