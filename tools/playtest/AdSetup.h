// Sets up the outside services and sits through advertisements, for tests and shots.
#pragma once

#include "platform/ads/HouseAdNetwork.h"
#include "playtest/Session.h"
#include "services/AdSwitches.h"

namespace saltmarrow {

// These two come before the first frame.

/// Gives the game these remote settings, a JSON object, through a file in its data folder.
void useRemoteSettings(Session& game, std::string_view json);
/// Lets both networks fill every format.
void fillEveryFormat();

HouseAdNetwork& houseAds(Network network);

/// Watches the video that was just asked for to its end and closes it, upon which its reward is granted. An Error when
/// no video is showing.
void watchVideo(Session& game);
/// Taps the cross of the advertisement that covers the screen, and lets the game hear of it.
void closeAd(Session& game);

} // namespace saltmarrow
