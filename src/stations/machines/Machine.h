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
    /// A nozzle that the soda bank has not opened.
    bool isLocked = false;
    bool isWorking = false;

    const MachineTraits& traits() const { return traitsOf(kind); }

    /// At level start: applies what has been bought.
    void upgradeItem();
    void activeInstantCooking() { isInstantCook = traits().cooksInstantly; }
    void enableTouch() { isClickable = true; }
    void disableTouch() { isClickable = false; }
    /// One batch, unless it is working or locked.
    void startMaking();
    /// A refill machine starts with the level and with each of its drinks that is served. A maker waits for its tap.
    void startJuicer();

    void onTap() override;

private:
    void setTime();
    Routine makeBatch();
    Routine animate();
    Routine repeatSound();
    float frameTime() const;
    void handOverPortion();

    int batchSize = 1;
    float timerOfMachine = 0;
    std::size_t frame = 0;
    bool isInstantCook = false;
};

} // namespace saltmarrow
