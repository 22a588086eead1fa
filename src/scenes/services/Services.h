// Builds the outside services, the advertising layer over them, and what those two show.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class HouseAd;

/// All of it on one root, "Services", which outlasts every scene.
void addServices();
void addRateUsDialog(Node& parent);
void drawHouseAd(HouseAd& ad);

inline constexpr float bannerHeight = 110;
/// Moves that layer down by a banner's height whenever one lies along the top of the screen.
void keepBelowBanner(Node& layer);

} // namespace saltmarrow
