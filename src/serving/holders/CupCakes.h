// The cupcake stand: a tap gives one from the player's stock to the most impatient customer.
#pragma once

#include "core/kitchen/TappingItems.h"

namespace saltmarrow {

class GameManager;
class Label;

class CupCakes : public TappingItems {
public:
    /// What an empty stock is refilled to, after each of the cupcake upgrade's stages and before the first.
    static constexpr int refills[] = {5, 15, 23, 30};

    Link<GameManager> gameManager;
    /// Hidden; a copy of it flies to the customer.
    Link<Node> cupcake;
    /// The cupcakes on the stand, there for as long as the stock lasts.
    Link<Node> display;
    Link<Label> cupcakeText;

    /// At level start: refills an empty stock, and shows the stand if it is unlocked.
    void DoActiveItems() override;

    void onTap() override;

private:
    void showStock();
};

} // namespace saltmarrow
