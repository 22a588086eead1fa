// Marks a dialog's way out as one that the back key presses too.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

/// It sits beside a Button. Each scene's back-key handler gives these the first turn, so that one press does one thing.
class BackKeyButton : public Component {
public:
    /// Presses the one that a finger could reach. False when there is none.
    static bool pressTopmost();
};

} // namespace saltmarrow
