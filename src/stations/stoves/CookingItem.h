// A raw food. The source on the counter never moves: each tap makes a copy, and the copy is what cooks, burns and goes
// to a plate or the bin. Its node shows the raw picture, and that node's first child the cooked one.
#pragma once

#include "core/kitchen/TappingItems.h"
#include "engine/assets/Sprite.h"
#include "stations/stoves/Food.h"

namespace saltmarrow {

class CookingItemManager;
class Stove;

class CookingItem : public TappingItems {
public:
    struct Pictures {
        Sprite source, raw, cooked, burnt;
    };

    explicit CookingItem(Food food);

    const Food kind;
    Link<CookingItemManager> cookingItemManager;
    Link<Node> trashObject;
    /// A burnt copy moves here from its stove, so that it flies over the stations but under any dialog.
    Link<Node> counter;
    /// By upgrade level.
    std::array<Pictures, 3> upgradedImages;
    /// Those of the level that has been bought.
    Pictures imagesTransforamtion;
    Sprite plateCookingItemImage;

    Link<Stove> occupiesStove;
    bool isCooked = false;
    bool isBurnt = false;

    void onTap() override;
    /// Takes on the pictures of the stored upgrade level.
    void upgradeItem();
    /// Leaves the stove free for the next item. From then on the copy belongs to the caller.
    void doFreeStove();
    /// Asks to be taken off the heat, until it is or until it burns.
    void startWobbling();
    void stopWobbling();

    void disableTouch() { isClickable = false; }
    void enaableTouch() { isClickable = true; }

    Node& cookedPicture() const;

private:
    void sendCopyToStove();
    void setAnimationForMeat();
    void setPriceOfItem(CookingItem& meat) const;
    void throwAway();

    bool HastutorialRun = false;
    Tween wobble;
};

} // namespace saltmarrow
