// The onion and the potatoes: a tap starts the knife, and the cut gives a portion to each of up to three saucers.
#pragma once

#include "serving/addons/AddOn.h"

namespace saltmarrow {

class CuttingAddOn : public AddOn {
public:
    using AddOn::AddOn;

    /// The frames of a cut, each by upgrade level.
    std::vector<LevelSprites> cutAnimation;
    /// Its saucers, which are on the counter only when it is.
    Link<Node> onionPlatesForUnlock;

    void DoActiveItems() override;

private:
    Routine prepare() override { return startCutting(); }
    Routine startCutting();
};

} // namespace saltmarrow
