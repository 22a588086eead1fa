// One of the kitchen's characters. It walks in, shows its order, loses patience, pays for what it was given and leaves.
#pragma once

#include "core/data/LevelRecord.h"
#include "engine/Engine.h"

namespace saltmarrow {

class Customer;
class CustomerManager;

/// A place at the counter.
class CustomerStayPosition : public Component {
public:
    Link<Customer> customerHoldingSpace;
    float timeToReachPosition = 2;
    float timeToOutPosition = 2;

    bool isOccupied() const { return static_cast<bool>(customerHoldingSpace); }
};

/// What sets one character apart in its manners.
struct CustomerManner {
    const char* tag;
    const char* walkAnimation;
    int voice;
    float cheerSpeed = 1;
    double secondsBeforeLeaving = 2.5;
};

class Customer : public Component {
public:
    /// What an order entry becomes once it has been served. It equals no dish id.
    static constexpr const char* servedEntry = "Garbage_Customer";
    static constexpr int characterCount = 8;
    static constexpr const char* coinMarkerTag = "GarbageCoins";

    Link<CustomerManager> customerManager;
    /// The rig, whose tag names the character, and the node above it, which has an Animator.
    Link<Node> CustAnimation, body;
    /// The body's Animator is left running, instead of being switched on for each walk.
    bool isAnimationDependent = false;
    /// If there are any, the first is put back on the body's second child for each visit.
    std::vector<Sprite> bodySprites;
    Link<Node> orderBox;
    /// One row of the bubble for each dish. The rows in use share `dishArea` evenly.
    Links<Node> orders;
    Rect dishArea;
    /// Sizes the bubble, its bar and `dishArea` for so many dishes.
    std::function<void(std::size_t)> fitBubbleTo;
    /// The fill of the bar; its parent is the frame.
    Link<Node> patienceBar;
    Sprite patienceBarGreen, patienceBarOrange, patienceBarRed;
    /// Where a cupcake lands and the sparkle of a payment sets out.
    Vec2 chest;
    /// Where it walks out to, and where it waits for its next visit.
    std::array<Vec2, 2> positionsOfCustomer;

    Link<Node> targetedImage, coinsText, coinsParticles, imageWow;
    /// The sparkle that flies to the target display, and the icon there that it makes pulse.
    Link<Node> shashkaParticles, targetobjScale;
    std::array<Sprite, 3> imagesOfTarget;
    std::vector<Sprite> wowSprites;
    /// At rest, then the two stops of the target icon's flight.
    std::array<Vec2, 3> positionsOfMoveTargetImages;
    /// The end of the coin text's flight, then its rest.
    std::array<Vec2, 2> textPositions;

    Link<CustomerStayPosition> customerStayPosition;
    /// Empty until it has arrived.
    Order orderID;
    int totalTime = 0;
    float timeOfCustomer = 0; ///< Patience left, in seconds.
    bool isSent = false;      ///< From being chosen until it has walked out.
    bool isWaiting = false;   ///< From being chosen until it starts to leave.
    bool isAngery = false;
    bool isTimeOut = false;
    bool isAutoOn = false; ///< The happy-customer boost: its patience does not run.

    void setTimeOfCustomer(int setTimer) { totalTime = setTimer; }
    void autoServePowerUpisActive() { isAutoServeOn = true; }
    void sendCustomerWithOrder(const Order& orderIDs, int task, CustomerStayPosition& place);
    /// A dish has been matched to an entry of the order and is on its way.
    void getDishesAndSet(int orderNumber, int price);
    /// That dish has arrived. With the last one the customer pays, unless it has left meanwhile.
    void gotFood();
    void giveCupCakeToCustomer(Node& cupCake);
    /// The level is over: it leaves at once.
    void resetCustomer();
    void stopTimer();
    void SetCustomerToNormal();

private:
    // CustomerManners.cpp
    const CustomerManner& manner() const;
    void playAnimationOfCustomer(int animationNumber, bool onAnimator = false);
    void doOffAnimationOfCustomer();
    void setAngry(bool angry);
    void SayHelloCustomerSound() const;
    void angrySound() const;
    void happySound() const;

    // Customer.cpp
    Vec2 middle() const { return node().worldTransform()(chest); }
    void resetThing();
    void walkTo(Vec2 place, float duration, Ease ease);
    Routine walkIn(Order order);
    void loadOrders();
    Routine startTimerOfCustomer();
    void offPatienceBar();
    void refillPatience();

    // CustomerLeaving.cpp
    bool isOrderComplete() const;
    Routine collectReward(double delay);
    void showReward();
    void showPraise();
    void ChangeAlphaColor(Node& praise);
    void pay();
    void closeOrderBox();
    Routine quitCustomer();

    /// Each stage of a visit takes the place of the last in this one routine, so none can outlast its visit.
    Handle stage;
    Handle timerCoroutineOfCustomer;
    bool isAutoServeOn = false;
    int targetedNumber = 0;
    int rewardOfItems = 0, dishesServed = 0, dishesOnTheirWay = 0;
    enum class Bill { Open, Due, Closed } bill = Bill::Closed;
};

} // namespace saltmarrow
