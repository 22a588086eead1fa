#include "core/kitchen/PowerUp.h"

#include "stations/stoves/CookingItem.h"
#include "support/KitchenTest.h"

namespace saltmarrow {

namespace {

constexpr Key switches[] = {GameConstants::autoOfCustomer, GameConstants::autoOfStoves, GameConstants::instantOfStoves,
                            GameConstants::doubleCoins};

class PowerUps : public KitchenTest {
protected:
    PowerUps() {
        for (Key boost : switches) store().setInt(boost, 1);
    }
};

TEST_F(PowerUps, AllFourWorkAndLastForOneLevel) {
    LevelRecord record = juiceBar(1);
    record.targetCustomerTime = 9;
    open(record);
    const CookingItem& fish = cook(Food::Fish);
    EXPECT_LT(gameClock().gameSeconds(), 0.5);
    game.advance(60);
    EXPECT_FALSE(fish.isBurnt);
    EXPECT_FALSE(awaitOrder().isAngery);
    for (int boost = 0; boost < PowerUp::boostCount; ++boost)
        EXPECT_EQ(kitchen->powerUps->powerUpImages[boost]->position, kitchen->powerUps->positions[boost]);

    tapJuice();
    ASSERT_TRUE(awaitScreen("LevelComplete"));
    EXPECT_EQ(coins(), 2 * juicePrice());
    for (Key boost : switches) EXPECT_FALSE(store().isSet(boost));
}

TEST_F(PowerUps, ABuffetAllowsNone) {
    kitchen = openLevel(game, 121);
    burn(Food::Fish);
    EXPECT_FALSE(kitchen->doubleCoinsOn);
}

} // namespace

} // namespace saltmarrow
