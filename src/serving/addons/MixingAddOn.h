// The pratha sauce, which is stirred in a bowl for a moment before its portion leaves.
#pragma once

#include "serving/addons/AddOn.h"

namespace saltmarrow {

class MixingAddOn : public AddOn {
public:
    using AddOn::AddOn;

    /// The bowl, shown and animated during a mix, and the sauce that appears in it; then their pictures by level.
    Link<Node> mixer, mixSauce;
    LevelSprites mixerImages, mixSauceImages;

private:
    Routine prepare() override;
};

} // namespace saltmarrow
