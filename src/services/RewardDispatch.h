// Hands the reward of a watched video to the screen that asked for it, by the tag that screen stored.
#pragma once

#include <string_view>

namespace saltmarrow {

/// Logs the tag's design event and calls its listener, if one is loaded. An unknown tag does nothing.
void dispatchReward(std::string_view tag);

} // namespace saltmarrow
