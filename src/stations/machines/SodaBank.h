// The soda fountain: a row of nozzles, each a refill machine of its own, of which every upgrade opens one more.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

class Machine;

class Jicer_Soda_Manager : public Component {
public:
    Links<Machine> juicerSoda;

    /// At level start: opens the nozzles that have been bought, and sets them pouring.
    void upgradeItem();

private:
    void startPouingOfJuicer();
};

} // namespace saltmarrow
