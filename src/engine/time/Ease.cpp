#include "engine/time/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace saltmarrow {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float bounceIn(float t) {
    // Four parabolas, each half as wide as the next, seen from the far end.
    const float x = (1 - t) * 2.75F;
    const auto arc = [x](float centre, float height) { return height - (x - centre) * (x - centre); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5F, 0.25F);
    return x < 2.5F ? arc(2.25F, 0.0625F) : arc(2.625F, 0.015625F);
}

/// The "in" form of each family, in the order of Ease; the other two forms are mirror images of it.
constexpr std::array<float (*)(float), 9> curves{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3F); },
    bounceIn,
};

} // namespace

float applyEase(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;
    const auto in = curves.at(static_cast<std::size_t>(ease) / 3);
    switch (static_cast<int>(ease) % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5F ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace saltmarrow
