/*
 * Tells the automatic players what a tap would reach at this moment, using the real hit test.
 */
#include "playtest/WaysOut.h"

#include "core/map/Launch.h"

namespace saltmarrow {

Node* firstWayOut(const Session& game, std::span<const char* const> names) {
    for (const char* name : names)
        if (game.canTap(name)) return game.find(name);
    return nullptr;
}

bool isOnTheMap(const Session& game) {
    if (scenes().currentName() != menuSceneName || gameClock().isStopped()) return false;
    const Node* touched = Input::targetAt({});
    // Null when the map is not on screen; the climb then ends at null too, and the answer is
    // false.
    const Node* map = game.find("MapScreen/Map");
    while (touched && touched != map) touched = touched->parent();
    return touched != nullptr;
}

} // namespace saltmarrow
