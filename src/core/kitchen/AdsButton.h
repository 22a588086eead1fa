// Keeps the kitchen's advertisement button in sight only while a tap on it would bring an interstitial.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

/// It lives beside the button, not on it, so that it goes on looking while the button is hidden.
class AdsButton : public Component {
public:
    Link<Node> button;

    void onUpdate(float elapsed) override;
};

} // namespace saltmarrow
