// A jug, soup pot or waffle iron, and the chain of pours that keeps its glasses full.
#pragma once

#include "stations/machines/JugKinds.h"

namespace saltmarrow {

class Glass;

class Jug : public Component {
public:
    explicit Jug(JugKind which) : kind(which) {}

    const JugKind kind;
    /// In the order they are filled and offered.
    Links<Glass> glasses;
    /// The part that travels and tilts, or opens and closes.
    Link<Node> originalJuicer;
    Vec2 restPosition;
    /// Shown while anything is being poured.
    Link<Node> poringImages;
    Sprite openWafleImage, CloseWafleImage;

    const JugTraits& traits() const { return traitsOf(kind); }
    bool isWorking() const { return poursUnderWay > 0; }

    /// At level start: opens the glasses that have been bought and begins to fill them.
    void upgradeItem();
    void jugFillGlass(Glass& glass);
    /// After each pour and each serving: offers what is full, then fills the next empty glass or goes back to rest.
    void glassFilled();
    void serveAutoGlassOfJug();

private:
    Routine pour(Link<Glass> glass);
    Routine prepare(Link<Glass> glass);
    void placeJugOnOriginalPlace();

    int poursUnderWay = 0;
    /// The pours that are past their lead-in and not yet done.
    int streams = 0;
};

} // namespace saltmarrow
