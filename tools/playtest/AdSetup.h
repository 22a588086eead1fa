// Sits through advertisements, for tests and shots.
#pragma once

#include "playtest/Session.h"

namespace saltmarrow {

/// Watches the video that was just asked for to its end and closes it, upon which its reward is granted.
void watchVideo(Session& game);

} // namespace saltmarrow
