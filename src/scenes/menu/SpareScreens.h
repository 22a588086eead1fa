// Screens that the desktop game leads no player to, since it has no store, tracking or games service behind it. A
// build that has them adds these to its scenes.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class GamesService;
class SettingsMenu;
class Transition;

/// A loading screen for `scene`, held back by a consent question.
void addConsentGate(Node& parent, std::string scene);
/// With `askOnce` a no is remembered too.
void addSimpleConsent(Node& parent, bool askOnce);
void addTrackingPanels(Node& parent);
void addNoInternetDialog(Node& parent);
GamesService& addGamesService(Node& parent, SettingsMenu& settings);
Transition& addTransition();

} // namespace saltmarrow
