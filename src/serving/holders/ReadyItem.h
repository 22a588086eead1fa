// Something that is served just as a machine made it: a drink, a waffle, a slice of cake.
#pragma once

#include "core/data/StoredValue.h"
#include "core/kitchen/OrderServingScript.h"

namespace saltmarrow {

class GameManager;

/// Which taps on an item switch the tutorial off.
struct TutorialDismissal {
    bool always = false;
    /// Otherwise only once the step with this flag has run.
    Key afterStep = nullptr;
};

struct ReadyDish {
    const char* id;
    StoredValue price;
    /// Followed by a number, it opens that glass or holder; it also gives the machine's upgrade level.
    Key unlockKey;
    bool isDrink = false;
    TutorialDismissal dismissal = {};
};

class ReadyItem : public OrderServingScript {
public:
    Link<GameManager> gameManager;
    /// Its machine and all that belongs to it; raised when it leaves, so that it flies over the rest of the counter.
    Link<Node> station;

    virtual const ReadyDish& dish() const = 0;
    /// Whether a customer could be handed it now.
    virtual bool isReady() const = 0;

    void onTap() override;
    /// Hands it to the first customer who wants it, if it is ready.
    void offer();
    /// Offers it without a tap, if the auto-serve boost has reached it.
    void serveAuto();

protected:
    /// A customer has accepted it and it is on its way.
    virtual void onSent() {}
};

} // namespace saltmarrow
