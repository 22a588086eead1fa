// The small things that stoves, plates and machines have in common. Positions are in the parent's space.
#pragma once

#include "engine/scene/Node.h"

namespace saltmarrow {

class Gauge;

enum class SmokeKind { Steam, Burnt };

/// Hidden until it is popped up; about 64 pixels across.
Gauge& addGauge(Node& parent, Vec2 at);
/// Hidden; rises for as long as it is shown.
Node& addSmoke(Node& parent, SmokeKind kind, Vec2 at = {});
/// Hidden; bursts once each time it is shown.
Node& addUnlockSparkle(Node& parent, Vec2 at = {});
/// The padlock on something that has not been bought.
Node& addLock(Node& parent, Vec2 at = {});

} // namespace saltmarrow
