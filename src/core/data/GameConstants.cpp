/*
 * Keeps two per-run values in function-local statics, made on first use and handed out by
 * reference.
 */
#include "core/data/GameConstants.h"

#include "engine/base/PerRun.h"

namespace saltmarrow::GameConstants {

std::string& checkForWatchVideo() {
    static PerRun<std::string> tag{"CheckForRewardedVideo"};
    return *tag;
}

int& selectedLanguage() {
    static PerRun<int> language;
    return *language;
}

} // namespace saltmarrow::GameConstants
