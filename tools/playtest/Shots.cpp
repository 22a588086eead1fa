/*
 * Gathers the shots of several static objects into one list, which stays sorted by name as each
 * arrives.
 */
#include "playtest/Shots.h"

namespace saltmarrow {
namespace {

std::vector<Shot>& listed() {
    // Made on first use, so it is ready whichever file's statics are built first.
    static std::vector<Shot> shots;
    return shots;
}

} // namespace

Shots::Shots(std::initializer_list<Shot> shots) : Shots(std::vector<Shot>(shots)) {}

Shots::Shots(const std::vector<Shot>& shots) {
    for (const Shot& shot : shots)
        listed().insert(std::ranges::upper_bound(listed(), shot.name, {}, &Shot::name), shot);
}

const std::vector<Shot>& Shots::all() {
    return listed();
}

} // namespace saltmarrow
