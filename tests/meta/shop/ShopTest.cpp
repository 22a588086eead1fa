/*
 * Buys what the game sells and checks that the wallet changes by exactly what was promised. A
 * purchase goes through the store sheet, which is first cancelled and then confirmed, so both
 * outcomes are covered for each pack. Other tests spend gems on boosts or watch a video for coins.
 * The gain is counted from the last time it was asked for, and some calls serve just to discard
 * changes made by the setup.
 */
#include "meta/WalletFixture.h"
#include "meta/shop/Packs.h"
#include "playtest/AdSetup.h"
#include "playtest/KitchenSetup.h"
#include "playtest/player/AutoPlayer.h"

namespace saltmarrow {
namespace {

struct Packs : WalletFixture {
    /// Cancels once, and then buys.
    void expectToBuy(std::string_view button, Gain contents) {
        SCOPED_TRACE(button);
        tap({button});
        EXPECT_TRUE(game.showsText("No money is taken"));
        tap({"StoreSheet/Cancel"});
        // This also starts a new count, so the purchase below is measured by itself.
        EXPECT_EQ(gained(), Gain());
        tap({button});
        tapInHaste("StoreSheet/Confirm");
        EXPECT_EQ(gained(), contents);
    }
};

TEST_F(Packs, OfTheShopHoldWhatTheySay) {
    arrive();
    tap({"Shop"});
    // The amount is part of the button's name as well as the expected gain, so a pack with the
    // wrong contents fails under its own label.
    for (const int amount : {300, 500, 1000, 3000, 5000, 10000})
        expectToBuy(keyOf("coinPackOf", amount), {.coins = amount});
    tap({"GemsTab"});
    for (const int amount : {100, 500, 1000, 2000, 5000}) expectToBuy(keyOf("gemsPackOf", amount), {.gems = amount});
    EXPECT_EQ(game.textOf("OwnGems"), std::to_string(gems.get()));
}

TEST_F(Packs, OnOfferAreEachSoldOnceAndThenTheButtonGoes) {
    // The order in which the packs are offered is left open. Each one found is taken out of the
    // map, so a pack offered a second time finds no entry and stops the test.
    std::map<std::string, Gain> unsold{{"Beach Bucket", {500, 100}},
                                       {"Pearl of a Deal", {1500, 500}},
                                       {"Picnic Basket", Gain().withBoosts(4)},
                                       {"Chef's Special", Gain().withBoosts(6)},
                                       {"Harbour Crate", Gain().withBoosts(8)},
                                       {"Captain's Chest", Gain().withBoosts(12)}};
    arrive();
    while (!unsold.empty()) {
        tap({"Offer"});
        const auto offered = unsold.extract(game.textOf("OfferPack/Title"));
        ASSERT_TRUE(offered) << game.textOf("OfferPack/Title");
        expectToBuy("OfferPack/Buy", offered.mapped());
        // The next pack is offered on the next visit. When all six are sold, no button may be
        // left.
        comeBackAfter(1);
    }
    EXPECT_FALSE(game.shows("Offer"));
}

TEST_F(Packs, WithAClockGrantTheirContentsAndEnd) {
    arrive();
    for (const Pack& offer : packs::timedOffers) {
        // The saved flag makes the offer's button appear on the map, and the flag has to be set
        // before coming back.
        store().setInt(keyOf("Buttoon", offer.sku), 1);
        comeBackAfter(1);
        tap({offer.sku});
        expectToBuy("TimedOffer/Buy", Gain{offer.coins, offer.gems, offer.tickets}.withBoosts(offer.boosts));
        EXPECT_FALSE(game.shows(offer.sku));
    }
}

TEST_F(Packs, BehindTheMapsOtherButtonsHoldWhatTheySay) {
    arrive([] { store().setInt("IsRemoteInAppStarted", 1); });
    tap({"PromotionButton"});
    expectToBuy("Promotion/Buy", Gain{.gems = 50}.withBoosts(6));
    EXPECT_FALSE(game.shows("PromotionButton"));
    tap({"Gift"});
    expectToBuy("BoostOffer/Buy", Gain().withBoosts(4));
    // A delivery is already in the wallet once the purchase is confirmed, before its box is
    // collected. The box still has to be closed before the next button can be tapped.
    tap({"DeliveryTimer"});
    expectToBuy("Delivery/Buy", Gain{1000}.withBoosts(2));
    tap({"Delivered/Collect", "DeliveryTimer", "Mega"});
    expectToBuy("MegaDelivery/Buy", Gain{10000}.withBoosts(10));
    tap({"Delivered/Collect", "Buffet", "Table 1", "TicketsPopup/Buy"});
    expectToBuy("BuyTicketsPopup/Buy", {.tickets = 10});
}

TEST_F(Packs, CanBeBoughtAfterAWinWhichCanAlsoBeTurnedDown) {
    skipFirstLaunch();
    skipIntroductions();
    openLevel(game, recordFor(Counter::Diner, {{"D1"}}));
    ASSERT_TRUE(AutoPlayer(game).playLevel());
    game.advance(10);
    // The button has this text while an offer is open to be turned down.
    EXPECT_EQ(game.textOf("LevelComplete/Next"), "NO THANKS");
    tap({"Offer"});
    // Discards what the level itself paid, which would otherwise be counted with the pack.
    gained();
    // The pack on offer is not fixed, so its title is looked up to learn how many boosts to
    // expect.
    const auto offered = std::ranges::find(packs::boostPacks, game.textOf("OfferBundle/Title"), &Pack::title);
    ASSERT_NE(offered, packs::boostPacks.end());
    expectToBuy("OfferBundle/Buy", Gain().withBoosts(offered->boosts));
    EXPECT_TRUE(offered->isSold());
    tap({"LevelComplete/Next"});
    EXPECT_TRUE(game.advanceUntilScene(menuSceneName));
}

using ShopCounter = WalletFixture;

TEST_F(ShopCounter, SellsABoostForExactlyItsPriceAndSendsThePoorToTheGems) {
    arrive();
    const std::pair<const char*, Gain> boosts[] = {{"No burn/Buy", {.gems = -25, .noBurn = 1}},
                                                   {"Happy guests/Buy", {.gems = -30, .happy = 1}},
                                                   {"Instant cook/Buy", {.gems = -27, .instant = 1}},
                                                   {"Double coins/Buy", {.gems = -35, .doubleCoins = 1}}};
    tap({"Shop"});
    for (const auto& [button, trade] : boosts) {
        // Leaves the player one gem short whatever the balance was. The price is negative here:
        // for -25 the sum is 25 - 1 minus the balance, which ends at 24.
        gems.add(-trade.gems - 1 - gems.get());
        gained();
        tap({"BoostsTab", button});
        // A refused purchase leads to the gems and takes nothing, which is why the boosts tab is
        // tapped again below.
        EXPECT_TRUE(game.shows("GemsPanel"));
        EXPECT_EQ(gained(), Gain());
        // The missing gem makes the balance equal to the price, so buying must work down to the
        // last gem.
        gems.add(1);
        gained();
        tap({"BoostsTab", button});
        EXPECT_EQ(gained(), trade) << button;
    }
}

TEST_F(ShopCounter, PaysForAWatchedVideoOnly) {
    arrive();
    tap({"Shop", "ShopDialog/Watch"});
    closeAd(game);
    game.advance(5);
    // A video closed early pays nothing, but the button must remain usable for the next try.
    EXPECT_EQ(gained(), Gain());
    game.tap("ShopDialog/Watch");
    watchVideo(game);
    EXPECT_EQ(gained(), Gain{100});
}

} // namespace
} // namespace saltmarrow
