// One portion from a maker or refill machine. It waits on a holder until it is served, and is then gone.
#pragma once

#include "serving/holders/ReadyItem.h"

namespace saltmarrow {

class Holder;
class Machine;

class Product : public ReadyItem {
public:
    Link<Machine> machine;
    Link<Holder> holder;
    /// Its way in to the holder, which it gives up if a customer takes it first.
    Tween flight, growth;

    const ReadyDish& dish() const override;
    bool isReady() const override { return static_cast<bool>(holder); }

    /// Its pictures come from the dish catalogue; what an upgrade changes here is the price of fries.
    void upgradeItem();
    void deleteObject();

    void onStart() override;
    void onTap() override;
    void autoServePowerUpisActive() override;
    void onServingAction() override;

protected:
    void onSent() override;
};

} // namespace saltmarrow
