// The game's side of advertising: the mode being played, and the reward of a watched video.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class AdsManager : public Component {
public:
    static inline Link<AdsManager> instance;
    static constexpr int MODE_NONE = 0;
    static constexpr int MODE_BUFFET_TABLE1 = 1;

    /// Set at each level start; -1 before the first.
    static int& CURRMODE();
    static bool isBuffetMode() { return CURRMODE() == MODE_BUFFET_TABLE1; }

    /// Called once the player has answered the consent dialog.
    void SDKInitialization();
    /// Logs the tag's design event and calls its listener, if one is loaded. An unknown tag does nothing.
    static void RewardedVideoComplete(std::string_view tag);
    /// The same, but an exception is only logged.
    static void Rewards(std::string_view tag);

private:
    static Routine ShowConsentPopupCustom();

    bool SDKInitialize = false;
};

} // namespace saltmarrow
