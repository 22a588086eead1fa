// Stops game time while its node is shown, so that the kitchen waits for a player who is reading or watching.
#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Clock.h"

namespace saltmarrow {

/// The time scale is left alone, so a pause that began before it, or under it, outlasts it.
class HoldsPlay : public Component {
public:
    void onEnable() override { ++gameClock().holds; }
    void onDisable() override { --gameClock().holds; }
};

} // namespace saltmarrow
