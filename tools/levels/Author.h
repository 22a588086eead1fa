// Turns the plans into level data. The same plans, prices and times always give the same text.
#pragma once

#include <string>

namespace saltmarrow {

/// The whole of assets/data/GameData.json. Needs a running game with a fresh save, for the starting prices and times.
std::string authorGameData();

} // namespace saltmarrow
