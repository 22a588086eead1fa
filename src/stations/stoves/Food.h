// The nineteen raw foods, each with the stove it cooks on. What sets one kind apart from another is its row in
// Food.cpp.
#pragma once

#include "core/data/StoredValue.h"
#include "core/screens/SoundManager.h"
#include "stations/Gauge.h"

#include <span>

namespace saltmarrow {

enum class Food {
    Fish,
    Patty,
    Egg,
    Ghinga,
    Cakes,
    PanCake,
    FishChinese,
    Shashlik,
    ChiniesRice,
    Dosa,
    Poori,
    Bhaji,
    Kabab,
    MandiRice,
    MandiMeat,
    Jalaibi,
    Pratha,
    ShawarmaBread,
    ShawarmaMeat,
};

/// How a stove shows its food cooking.
enum class CookingLook {
    SlowFade,  ///< The raw picture melts into the cooked one at a fixed pace, whatever the cooking time.
    TimedFade, ///< The same, over the cooking time.
    Frames,    ///< See FrameStove.
    Spread,    ///< See DosaStove.
};

struct StoveKind {
    const char* name;
    Key unlockPrefix;
    StoredValue cookingTime, burningTime;
    SoundEffect placingSound;
    float placingVolume = 1;
    GaugePop pop;
    CookingLook look;
    /// For the Frames look, the seconds that one set of frames takes.
    float framesTime = 0;
    /// Sent when the food is done.
    const char* tutorialId;
    /// Nothing burns on this level; 0 for none.
    int tutorialLevel = 0;
    bool wobblesWhenCooked = false;
};

struct FoodKind {
    Food food;
    const char* name;
    /// What it is called on a plate.
    const char* ingredient;
    StoredValue price;
    int surcharge = 0;
    Key upgradePrefix;
    StoveKind stove;
};

/// In the order of the enumeration.
std::span<const FoodKind> foodKinds();
const FoodKind& kindOf(Food food);

} // namespace saltmarrow
