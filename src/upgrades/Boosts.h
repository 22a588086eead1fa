// One of the four boost buttons of the target screen. It switches its boost on for the coming level by taking a use
// from the stock, and off again by giving it back.
#pragma once

#include "core/data/ItemsEconomy.h"
#include "engine/Engine.h"

#include <span>

namespace saltmarrow {

class BoostsManager;

struct BoostKind {
    const char* name;
    int priceInGems;
    int unlockLevel;
    Balance stock;
    /// Set while the boost is switched on; the kitchen reads it and clears it.
    Key onFlag;
    /// Set by the two showings of the target screen that give the boost away.
    Key firstFreePass, secondFreePass;
    /// Its design events are this followed by "_enable" and "_purchased".
    const char* event;
    const char* dialogEvent;
};

/// In the order of their buttons.
std::span<const BoostKind> boostKinds();

class Boosts : public Component {
public:
    explicit Boosts(const BoostKind& row) : kind(row) {}

    const BoostKind& kind;
    Link<BoostsManager> boostsManager;

    // What its dialog shows. The texts are keys.
    std::string_view title, textForStatemt;
    Sprite picture;

    Link<Node> onMark, locks, counter, freeTag;
    Link<Label> textForNumberOfBoosts;
    /// Hints at a boost that has just opened; the first boost has the target screen's own hint in its place.
    Link<Node> pointingArrow, targetScreenBoostTutorial;

    /// Each time the target screen opens.
    void setBoostValues();
    /// Redraws the button from its stock, as after a purchase elsewhere. It gives nothing free.
    void showState();
    void offerFreeTry();
    int priceOfBoost() const { return isFirstTry ? 0 : kind.priceInGems; }

    void clickOnBoost();
    void boostItem();

private:
    void unBoostItem();
    void boostItemCommon();
    void unBoostItemCommon();
    /// A boost that a free pass has switched on costs the stock nothing.
    bool comesFromStock() const { return kind.stock.get() > 0 && !store().isSet(kind.onFlag); }

    bool unlocked = false;
    /// A use has been taken for the coming level.
    bool isBuy = false;
    bool isFirstTry = false;
};

} // namespace saltmarrow
