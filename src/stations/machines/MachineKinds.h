// The machines that make portions and send them to holders, and what sets each apart.
#pragma once

#include "core/kitchen/TutorialCue.h"
#include "core/screens/SoundManager.h"
#include "serving/holders/ReadyItem.h"
#include "stations/Gauge.h"

namespace saltmarrow {

enum class MachineKind {
    // These make a batch for each tap.
    CakeMaker,
    PieMaker,
    Tandoor,
    GolGappyMaker,
    HummusMaking,
    Fryer,
    // These start with the level, and again whenever something they made is served.
    CoffeeMachine,
    SugerCaneMachine,
    Chatti_Lassi,
    Juicer_Soda
};

/// How a machine's working frames are paced.
enum class Pacing {
    Spread,       ///< Once, evenly over the batch.
    WholeSeconds, ///< Once, each frame's share of the batch rounded down.
    Looped,
    Cuts ///< Three for each portion, going on from where the last batch stopped.
};

struct MachineSounds {
    SoundEffect start = {};
    SoundEffect running = {};
    /// Over and over while it works.
    SoundEffect repeated = {};
    /// In its place, for a batch that takes no time.
    SoundEffect instant = {};
    SoundEffect end = {};
};

/// Whose shelf a kind of holder belongs to.
enum class HolderGroup {
    DessertHolderManager, ///< A spare portion is thrown into the bin for all to see.
    FriesHolderManager,   ///< Its holders have keys of their own, and take their packets without a sound.
    IndianDishesHolderManager,
    GlassHolderManager,
};

struct HolderTraits {
    const char* name;
    HolderGroup group;
    /// Sent as a portion sets out for it.
    TutorialCue cue = {};
};

struct MachineTraits {
    MachineKind kind;
    const char* name;
    const char* productName;
    ReadyDish dish;
    HolderTraits holder;
    StoredValue time;
    bool refillsItself = false;
    bool cooksInstantly = true;
    /// Off the counter until a level unlocks it.
    bool needsUnlocking = false;
    /// Without one, a batch is one portion and one more for each upgrade.
    int fixedBatch = 0;
    GaugePop pop = {2.5F, 2};
    /// Between the full gauge and the portions.
    float endDelay = 0;
    Pacing pacing = Pacing::Spread;
    MachineSounds sounds = {};
    /// Of a portion as it leaves the machine.
    float portionScale = 0.5F;
    /// Auto-serve leaves its portions tappable.
    bool staysTappable = false;
    TutorialCue afterBatch = {};
};

const MachineTraits& traitsOf(MachineKind kind);

} // namespace saltmarrow
