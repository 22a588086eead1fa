// How each character moves and sounds.
#include "core/data/ItemsEconomy.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/GameManager.h"
#include "core/screens/SoundManager.h"

namespace saltmarrow {

namespace {

/// Cheers at the same pace whoever it is.
constexpr int plainCheerAnimation = 5;

constexpr int noVoice = -1;
// Returned by manner() when a tag has no entry below, so callers get a valid reference even for an
// unlisted character.
constexpr CustomerManner stranger{"", "walk", noVoice};
// Entries that leave out cheerSpeed or secondsBeforeLeaving take the defaults of CustomerManner.
// Voices may be shared: customer2 and customer8 both use 1.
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

} // namespace

const CustomerManner& Customer::manner() const {
    // The key is the tag on the CustAnimation node: "customer3" gives the "move" walk and voice 2.
    const auto* found = std::ranges::find(manners, CustAnimation->tag, &CustomerManner::tag);
    return found == std::end(manners) ? stranger : *found;
}

// Drives the body's Animator and the skeleton together. With onAnimator set, a customer that is
// not isAnimationDependent has its Animator switched on instead of being given a state number.
void Customer::playAnimationOfCustomer(int animationNumber, bool onAnimator) {
    auto& animator = *body->get<Animator>();
    if (onAnimator && !isAnimationDependent)
        animator.setEnabled(true);
    else
        animator.setState(animationNumber);

    auto& rig = *CustAnimation->get<SkeletonView>();
    // A number without a case leaves the skeleton's animation as it was.
    switch (animationNumber) {
    case GameConstants::moveAnimCustomer: return rig.ChangeAnimation(manner().walkAnimation);
    case GameConstants::hyAnimCustomer:
    case GameConstants::normalAnimCustomer: return rig.ChangeAnimation("normal");
    case GameConstants::smileAnimCustomer: return rig.ChangeAnimation("happy", manner().cheerSpeed);
    case GameConstants::angryAnimCustomer: return rig.ChangeAnimation("angry");
    case plainCheerAnimation: return rig.ChangeAnimation("happy");
    }
}

void Customer::doOffAnimationOfCustomer() {
    if (!isAnimationDependent) body->get<Animator>()->setEnabled(false);
    CustAnimation->get<SkeletonView>()->ChangeAnimation("normal");
}

void Customer::SetCustomerToNormal() {
    playAnimationOfCustomer(GameConstants::normalAnimCustomer);
}

void Customer::setAngry(bool angry) {
    // The skeleton is touched only when the mood changes, so repeating the same mood does not set
    // its animation again.
    if (std::exchange(isAngery, angry) != angry)
        CustAnimation->get<SkeletonView>()->ChangeAnimation(angry ? "impatient" : "normal");
    // An angry customer earns no thumb in getAndSetTargetesThing, so the image goes while the
    // anger lasts.
    targetedImage->setActive(!angry && targetedNumber == GameManager::ThumbsUp);
}

void Customer::SayHelloCustomerSound() const {
    SoundManager::CustomerSayHelloSound(1, manner().voice);
}

void Customer::angrySound() const {
    SoundManager::CustomerAngrySound(1, manner().voice);
}

// Also adds one to the stored count of served customers, so call it once per happy customer.
void Customer::happySound() const {
    ItemsEconomy::SET_GET_TOTAL_SERVERCUSTOMERS_OF_GAME.add(1);
    SoundManager::CustomerHappySound(1, manner().voice);
}

} // namespace saltmarrow
