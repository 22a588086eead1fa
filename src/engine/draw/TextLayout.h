// Breaks a text into lines, at the largest size at which it fits its box.
#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace saltmarrow {

struct TextLayout {
    static constexpr float lineSpacing = 1.28F;

    struct Request {
        std::string text;
        float fontSize = 0, smallestSize = 0;
        /// A side of 0 sets no limit.
        Vec2 box;
        bool wrap = false;
    };

    explicit TextLayout(Request wanted);

    Request request;
    std::vector<std::string> lines;
    float size = 0;
    Vec2 extent;
    bool fits = false;
};

} // namespace saltmarrow
