// For tests that start on a level's target screen, and go on to its rack or its boosts.
#pragma once

#include "core/map/MapFixture.h"
#include "playtest/KitchenSetup.h"
#include "playtest/player/Shopper.h"
#include "upgrades/Boosts.h"

namespace saltmarrow {

class RackFixture : public MapFixture {
protected:
    RackFixture() { skipIntroductions(); }

    static void spendFreeBoosts() {
        for (const BoostKind& kind : boostKinds())
            for (const Key pass : {kind.firstFreePass, kind.secondFreePass}) store().setInt(pass, 1);
    }
    void openTargetScreen(int level) {
        openMapAfter(game, level - 1);
        tapOnMap(fmt::format("Level {}", level));
    }
    void openRack(int level, int balance) {
        store().setInt(GameConstants::totalCoins, balance);
        openTargetScreen(level);
        ASSERT_TRUE(shopper.enter());
    }
    std::string priceOf(std::string_view item) const { return game.textOf(fmt::format("{}/Price", item)); }

    Shopper shopper{game};
};

} // namespace saltmarrow
