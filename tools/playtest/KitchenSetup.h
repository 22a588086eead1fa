// Goes straight into a kitchen, for tests, shots and the automatic player.
#pragma once

#include "core/data/LevelRecord.h"
#include "playtest/Session.h"

namespace saltmarrow {

class GameManager;

/// Opens a sub-level (counted from 1) of the level data; an Error if there is none.
GameManager& openLevel(Session& game, int level, int subLevel = 1);
/// Opens a record of the caller's own. Its customer count, and the items its orders need, are filled in.
GameManager& openLevel(Session& game, LevelRecord record);

/// A record for a counter, on a level without a tutorial: no clock, no side rule, one coin wanted, patient customers.
LevelRecord recordFor(Counter counter, std::vector<Order> orders);
/// The ids of the dishes that a counter serves.
std::vector<std::string> menuOf(Counter counter);
const char* nameOf(Counter counter);

// These change the save, so they come before a level is opened.

/// Marks the welcome, the story, every step of the tutorial and the free auto-serve offer as seen.
void skipIntroductions();
/// Opens every item, and every stove, plate, glass and finer look that the racks sell. Prices and times stay as they
/// are.
void buyEverything();

} // namespace saltmarrow
