// A maker, a refill machine or one nozzle of the soda bank: it works for a while, then hands a batch to the holders.
#pragma once

#include "core/kitchen/TappingItems.h"
#include "stations/machines/MachineKinds.h"

namespace saltmarrow {

class HolderManager;
class Product;

class Machine : public TappingItems {
public:
    explicit Machine(MachineKind which) : kind(which) {}

    const MachineKind kind;
    Link<HolderManager> holderManager;
    /// Hidden; every portion is a copy of it, and so inherits auto-serve.
    Link<Product> product;
    Link<Gauge> timer;
    /// Shown while it works, with `frames` in its picture.
    Link<Node> animation;
    std::vector<Sprite> frames;
    /// The soda that rises under a nozzle.
    Link<Node> filling;
    /// The upgrade level that opens it, if it is locked.
    int unlockedNumber = 0;
    bool isLocked = false;
    bool isWorking = false;

    const MachineTraits& traits() const { return traitsOf(kind); }

    /// At level start: applies what has been bought, and sets a refill machine going.
    void upgradeItem();
    void activeInstantCooking() { isInstantCook = traits().cooksInstantly; }
    void enableTouch() { isClickable = true; }
    void disableTouch() { isClickable = false; }
    /// One batch, unless it is working or locked.
    void startMaking();

    void onTap() override;

private:
    Routine makeBatch();
    Routine animate(float time);
    Routine repeatSound();
    float frameTime(float time) const;
    void handOverPortion();

    int batchSize = 1;
    std::size_t frame = 0;
    bool isInstantCook = false;
};

} // namespace saltmarrow
