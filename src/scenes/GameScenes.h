// Where the game begins: its scenes by name, and the services that last from launch to exit.
#pragma once

namespace saltmarrow {

inline constexpr const char* firstSceneName = "Splash";

/// Defines every scene and makes the lasting services, in a runtime that has just been started.
void setUpGame();

} // namespace saltmarrow
