// What answers a tap. A tap lands on the topmost tap target under the finger and goes up to the first live handler.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

class TapHandler : public Component {
public:
    /// As the finger comes down.
    virtual void onTap() {}
    /// As it lifts, or turns into a drag; `completed` when it lifted over this same handler.
    virtual void onRelease(bool /*completed*/) {}
};

} // namespace saltmarrow
