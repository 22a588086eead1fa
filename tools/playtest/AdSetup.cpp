#include "playtest/AdSetup.h"

namespace saltmarrow {

void watchVideo(Session& game) {
    game.frame();
}

} // namespace saltmarrow
