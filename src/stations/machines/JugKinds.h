// The machines that fill fixed glasses in place, and what sets each apart.
#pragma once

#include "core/kitchen/TutorialCue.h"
#include "core/screens/SoundManager.h"
#include "serving/holders/ReadyItem.h"

namespace saltmarrow {

enum class JugKind {
    Juicer,
    LemonDrinkJuicer,
    BreakFastJuicer,
    BreakFastCoffee,
    CoffeeJuicer,
    SoupBreakFastJuicer,
    WafleJuicer
};

enum class Filling {
    Poured,  ///< Refills by itself; the drink rises in the glass.
    Carried, ///< The same, but the jug travels to each cup.
    Ladled,  ///< One bowl for each tap on the pot, each on its own gauge.
    Baked    ///< On a tap on the raw waffle, out of sight in its iron.
};

struct JugTraits {
    JugKind kind;
    const char* name;
    const char* glassName;
    ReadyDish dish;
    Filling filling = Filling::Poured;
    SoundEffect sound = SoundManager::pouringSound;
    /// Ignores requests while it is working; the others pour side by side.
    bool oneAtATime = false;
    TutorialCue afterTap = {}, afterServing = {};

    bool refillsItself() const { return filling == Filling::Poured || filling == Filling::Carried; }
};

const JugTraits& traitsOf(JugKind kind);

} // namespace saltmarrow
