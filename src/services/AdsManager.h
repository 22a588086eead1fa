// The game's side of advertising: the mode being played, and the reward of a watched video.
#pragma once

namespace saltmarrow {

struct AdsManager {
    static constexpr int MODE_NONE = 0;
    static constexpr int MODE_BUFFET_TABLE1 = 1;

    /// Set at each level start; -1 before the first.
    static int& CURRMODE();
    static bool isBuffetMode() { return CURRMODE() == MODE_BUFFET_TABLE1; }
};

} // namespace saltmarrow
