// The two scenes that run before the main menu.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

inline constexpr const char* loadingSceneName = "NecessaryScriptLoadingScene";
inline constexpr const char* menuSceneName = "Main Menu";

/// Holds the splash picture for a moment.
class FirstScene : public Component {
public:
    void onStart() override;
};

class InitializeEverything : public Component {
public:
    void onStart() override;
};

} // namespace saltmarrow
