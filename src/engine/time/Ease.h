// The curves a tween can follow.
#pragma once

namespace saltmarrow {

// clang-format off
enum class Ease {
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InSine,    OutSine,    InOutSine,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
    Linear
};
// clang-format on

/// Takes progress from 0 to 1 onto the curve; both ends are exact.
float applyEase(Ease ease, float progress);

} // namespace saltmarrow
