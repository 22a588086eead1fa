// What each upgrade item is called, and how its picture for each stage is put together from the counters' own sprites.
#pragma once

#include "core/data/Key.h"
#include "engine/Engine.h"

namespace saltmarrow {

struct UpgradeLook {
    /// How the picture shows the stage, besides taking the sprites of that upgrade level.
    enum class Repeat { Never, SideBySide, Stacked };

    const char* name;
    /// Keys. Without `counts` the buy dialog has no line for the number of places, without `gains` none for the figure.
    std::string_view title, counts, gains;
    /// From the bottom up. A name that ends in a level, "fish/plate-0", keeps it.
    std::vector<const char*> layers;
    Repeat repeat = Repeat::Never;
    /// Stands in front, once for each stage: glasses before a machine, coins before a product.
    const char* token = nullptr;
    /// The layers take the level of this other item, not of their own.
    Key follows = nullptr;
};

/// An Error for an item that has none.
const UpgradeLook& lookOfUpgrade(std::string_view name);
/// Adds the picture of a stage, fitted into `box` and standing on the holder's origin.
void addStagePicture(Node& holder, const UpgradeLook& look, int stage, Vec2 box);

} // namespace saltmarrow
