// Two small things that animations call on: a heap of coins that bursts at a tap, and the events of MISCL.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

/// Only for show: the coins it stands for have been paid already.
class CoinsAnimation : public TapHandler {
public:
    Link<Node> coins, coinsParticles;
    Link<Animation> coinAnimation;

    void giveCoins();
    void onTap() override;
    /// A shower of clinks.
    Routine runSoundOfCoins();

private:
    void animateCoins();

    bool isClicked = false;
};

class MISCL : public Component {
public:
    void ButtonPopSound();
    void changeConditionOfCustomerToNormal();
};

} // namespace saltmarrow
