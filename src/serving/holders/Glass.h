// A glass, cup, bowl or waffle with a place of its own: it is filled there, served, and comes back empty.
#pragma once

#include "stations/machines/JugKinds.h"

namespace saltmarrow {

class Gauge;
class Jug;

class Glass : public ReadyItem {
public:
    Link<Jug> juicer;
    /// The jug's gauge, or a soup bowl's own.
    Link<Gauge> timer;
    /// The full picture is uncovered from the bottom, over the empty one.
    Link<Node> emptyPicture, fullPicture;
    /// Stands in for the glass until it is bought.
    Link<Node> lock;
    Vec2 glassPosition;
    /// Where a travelling jug stops to pour.
    Vec2 positionOfJug;
    int unlockedNumber = 0;
    bool isLocked = false;
    bool isFilled = false;
    bool isWorking = false;

    const ReadyDish& dish() const override { return traits().dish; }
    bool isReady() const override { return isFilled; }

    void upgradeItem();
    void riseOver(float duration);
    void fill() { setFilled(true); }

    void onTap() override;
    void onServingAction() override;

private:
    const JugTraits& traits() const;
    void setFilled(bool filled);
};

} // namespace saltmarrow
