// One cooking slot. It takes a raw item, cooks it, and burns it if it is left there; the item frees it by leaving.
// This class shows cooking as a cross-fade; FrameStove and DosaStove show it their own way.
#pragma once

#include "engine/scene/Component.h"
#include "stations/stoves/Food.h"

namespace saltmarrow {

class CookingItem;
class StoveManager;

class Stove : public Component {
public:
    explicit Stove(Food food) : kind(food) {}

    const Food kind;
    Link<StoveManager> stoveManager;
    Link<Gauge> timer;
    Link<Node> cookingSmoke, burntSmoke;
    /// The item becomes a child of this node.
    Link<Node> positionOfItem;
    /// Where the item takes taps, in its own space.
    Rect tapAreaOfItem;
    float scaleOfItem = 1;
    /// The rice cooker's lid.
    Link<Node> cover;

    /// Its number in the unlock key.
    int unlockedNumber = 0;
    bool isLocked = false;
    Link<Node> lockOfStove;
    /// The stove as it looks in use; hidden while it is locked.
    Link<Node> byDelfaultStove;

    /// The no-burn boost.
    bool isAutoOn = false;
    bool isInstantCook = false;
    Link<CookingItem> itemOnStove;

    bool isFree() const { return !isLocked && !itemOnStove; }

    /// Opens the stove if it has been bought.
    void upgradeItems();
    void getItem(CookingItem& item);
    /// Lets go of the item and falls idle.
    void release();
    /// Destroys whatever is on the stove.
    void doFreeStoves();

protected:
    /// The item has landed. An override must see to it that startCooking is called.
    virtual void beginWithItem();
    virtual void showCooked() {}
    virtual void showBurnt();

    const StoveKind& rules() const { return kindOf(kind).stove; }
    void startCooking();

    /// Whatever an override is doing to the item's picture; it ends when the item leaves.
    Handle animationCoroutine;

private:
    void setCookingTime();
    void crossFade();
    void disableSmoke();
    void stopCookCoroutine() { cookCorutine.stop(); }
    void stopBurnCoroutine() { burnCorutine.stop(); }
    Routine waitTillItemCooked();
    Routine waitTillItemBurnt();

    float timeOfStoveForCook = 0;
    bool isTutorialLevel = false;
    Handle cookCorutine, burnCorutine;
};

} // namespace saltmarrow
