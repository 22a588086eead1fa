// An empty scene for trying the engine out.
#pragma once

#include "playtest/Session.h"

#include <gtest/gtest.h>

namespace saltmarrow {

struct Stage : testing::Test {
    Session game;

    static Node& root() { return scenes().root(); }
    /// A bare component on a node of its own.
    static Component& actor() { return root().addChild().add<Component>(); }
};

} // namespace saltmarrow
