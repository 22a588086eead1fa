// The burger plate. It takes a patty only once it has a bun, whose lid then hops up and lands on the patty.
#pragma once

#include "serving/plates/ServingPlate.h"

namespace saltmarrow {

class PattyPlate : public ServingPlate {
public:
    PattyPlate() : ServingPlate(PlateKind::PattyPlate) {}

    /// The two halves, as layers of the dish catalogue.
    std::string BunTop, BunBottom;
    /// How far from its place in a burger the lid lies on an empty bun, and how high it hops.
    float emptyLidHeight = 0, lidHopHeight = 0;

    void addBun();
    void onServingAction() override;

private:
    void onMainItemLaid(Node& patty) override;
    void onServingTap() override { lidHop.kill(true); }
    void settle(Node& patty);

    Link<Node> top;
    Tween lidHop;
};

} // namespace saltmarrow
