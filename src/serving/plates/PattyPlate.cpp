#include "serving/plates/PattyPlate.h"

namespace saltmarrow {

namespace {

constexpr float hopSeconds = 0.7F;
/// The first plates jiggle at length when the lid has landed, the others briskly.
constexpr int leisurelyPlates = 2;

} // namespace

void PattyPlate::addBun() {
    fill(PlateSlot::Bun);
    addLayer(BunBottom, ProductsGame::getSprite(BunBottom));
    top = addLayer(BunTop, ProductsGame::getSprite(BunTop));
    top->position.y = emptyLidHeight;
}

void PattyPlate::onMainItemLaid(Node& patty) {
    tween(parentOfItems).scale({1.2F, 1}, hopSeconds, Ease::InBack);
    top->position.y = 0;
    lidHop = tween(top)
                 .moveY(lidHopHeight, hopSeconds / 2, Ease::InBack)
                 .moveY(0, hopSeconds / 2, Ease::OutBack)
                 .call([this, patty = Link<Node>(patty)] { settle(*patty); });
}

void PattyPlate::settle(Node& patty) {
    killTweens(*parentOfItems);
    if (unlockedNumber < leisurelyPlates) {
        tween(patty).scale(1.1F, 1, Ease::InElastic).scale(1, 1, Ease::OutElastic);
        tween(parentOfItems).scale(1, 0.7F, Ease::OutBack);
    } else {
        tween(patty).scale({1.05F, 1}, 0.2F, Ease::InBack).scale(1, 0.2F, Ease::OutBack);
        tween(parentOfItems).scale(1, 0.2F, Ease::OutBack);
    }
}

void PattyPlate::onServingAction() {
    // A burger binned in mid-hop must not leave the next one stretched.
    lidHop.kill(true);
    ServingPlate::onServingAction();
}

} // namespace saltmarrow
