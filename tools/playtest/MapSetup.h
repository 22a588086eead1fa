// Goes straight to the map, for tests and shots.
#pragma once

#include "playtest/Session.h"

namespace saltmarrow {

// These change the save, so they come before the map is opened.

/// A language has been chosen, consent given, the first level begun and the what's-new pages read.
void skipFirstLaunch();
/// Wins that many sub-levels of each level from 1 to `lastLevel`, with their stars already counted.
void winLevels(int lastLevel, int subLevels = 3);
/// The daily bonus and the periodic reward have just been had.
void skipDailyRewards();
/// Marks the offers and news that the save has earned so far as seen, so that nothing opens by itself.
void skipPopups();

/// Opens "Main Menu" and waits for its cover to lift.
void openMap(Session& game);
/// All of the above: a quiet map, on which the levels up to `lastLevel` are won.
void openMapAfter(Session& game, int lastLevel, int subLevels = 3);

/// Drags the map until a tap would reach that node of it, such as "Level 12", "Restaurant 2" or "Bonus 1".
/// False when the map cannot be dragged, because something covers it.
bool scrollMapTo(Session& game, std::string_view name);
/// Taps each in turn, and lets whatever it opens or closes come to rest.
void tapThrough(Session& game, std::initializer_list<std::string_view> names);

} // namespace saltmarrow
