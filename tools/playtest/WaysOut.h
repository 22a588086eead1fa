// How the automatic players get past what is in their way, and how they know that they are back on the map.
#pragma once

#include "playtest/Session.h"

#include <array>
#include <span>

namespace saltmarrow {

/// Names of buttons, in the order they are tried.
namespace waysOut {
/// Back to the cooking, from whatever covers a kitchen.
inline constexpr std::array toTheCounter{"Skip",           "Begin",    "RateDialog/NotNow",    "ShopDialog/Close",
                                         "OfferDialog/No", "Continue", "AutoServeOffer/TryIt", "AutoServeDialog/Close"};
/// Onwards between two levels, without taking or paying anything.
inline constexpr std::array onwards{
    "Close", "Decline", "OK", "Done", "Next", "Home", "TitleScreen/Play", "LanguageChooser/English"};
/// To the map from anywhere, giving up a level if need be.
inline constexpr std::array toTheMap{"Close", "Home", "Pause", "Exit", "Yes"};
} // namespace waysOut

/// The first of those buttons that a tap would reach, if any.
Node* firstWayOut(const Session& game, std::span<const char* const> names);
/// Whether time runs and a tap in the middle of the screen would land on the map.
bool isOnTheMap(const Session& game);

} // namespace saltmarrow
