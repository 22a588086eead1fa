// Every dish, made by taps on its own counter and paid for.
#include "core/data/ProductsGame.h"
#include "core/kitchen/PowerUp.h"
#include "support/KitchenTest.h"

namespace saltmarrow {

namespace {

using Prices = ItemsEconomy;

// One row of the price table: the ingredients that are sold at a price, the stored price itself,
// and an amount added on top of it.
struct Charge {
    std::vector<std::string_view> ingredients;
    StoredValue price;
    // Added once for each matching ingredient and kept apart from the stored price, so
    // lobster/lobster follows PRICE_OF_PATTY but stays 20 above it.
    int surcharge = 0;
};

/// Plates are free. Many ingredients share a price.
std::vector<Charge> chargesOn(Counter counter) {
    // The diner needs its own table because the same ingredient can cost something else there:
    // fish/fish takes PRICE_OF_FISH here and PRICE_OF_FISHPATTY below, cake/cake takes
    // PRICE_OF_CAKE here and PRICE_OF_PATTY below.
    if (counter == Counter::Diner)
        return {{{"burger/patty"}, Prices::PRICE_OF_PATTY},
                {{"burger/tomato"}, Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD},
                {{"burger/lettuce"}, Prices::PRICE_OF_VEGITABLE_LETTUCE_SALAD},
                {{"burger/ketchup"}, Prices::PRICE_OF_KITCHUP},
                {{"fish/fish"}, Prices::PRICE_OF_FISH},
                {{"fish/salad"}, Prices::PRICE_OF_SAUCE},
                {{"juice/glass"}, Prices::PRICE_OF_COLD_DRINK},
                {{"cake/cake"}, Prices::PRICE_OF_CAKE}};
    // Shared by the counters other than the diner. An ingredient may stand in one row only, since
    // priceOf adds up each row that lists it. One that is in no row counts as free, which is how
    // plates are handled.
    return {
        {{"cake/cake", "egg/egg", "pancake/pancake"}, Prices::PRICE_OF_PATTY},
        {{"cake/cream-yellow", "cake/cream-red", "cake/cream-purple", "cake/strawberry", "cake/blueberry",
          "cake/chocolate", "egg/bread"},
         Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD},
        {{"egg/butter", "lobster/salad"}, Prices::PRICE_OF_VEGITABLE_LETTUCE_SALAD},
        {{"egg/chicken", "fish/ketchup", "fish/mustard"}, Prices::PRICE_OF_KITCHUP},
        {{"pancake/topping", "fish/salad"}, Prices::PRICE_OF_SAUCE},
        {{"coffee/cup", "waffle/waffle"}, Prices::PRICE_OF_COLD_DRINK},
        {{"drink/glass", "latte/cup"}, Prices::PRICE_OF_BREAKFAST_COLD_DRINK},
        {{"lemon/glass", "soup/bowl"}, Prices::PRICE_OF_LEMON_COLD_DRINK},
        {{"lobster/lobster"}, Prices::PRICE_OF_PATTY, 20},
        {{"lobster/oranges"}, Prices::PRICE_OF_VEGITABLE_TOMATO_SALAD, 15},
        {{"fish/fish"}, Prices::PRICE_OF_FISHPATTY},
        {{"shashlik/shashlik"}, Prices::PRICE_OF_SHASHLIK},
        {{"shashlik/onion"}, Prices::PRICE_OF_ONION_MIX_SALAD},
        {{"shashlik/sauce"}, Prices::PRICE_OF_BBQ_SAUCE},
        {{"rice/rice"}, Prices::PRICE_OF_CHINIES_RICE},
        {{"rice/sauce", "poori/sauce"}, Prices::PRICE_OF_CHINIES_RICE_SAUCE},
        {{"rice/salad"}, Prices::PRICE_OF_CHINIES_RICE_SALAD},
        {{"pie/pie"}, Prices::PRICE_OF_PIE},
        {{"soda/glass"}, Prices::PRICE_OF_SODA_COLD_DRINK},
        {{"fries/packet"}, Prices::PRICE_OF_FRIES},
        {{"dosa/dosa"}, Prices::PRICE_OF_DOSA},
        {{"dosa/salad"}, Prices::PRICE_OF_DOSA_SALAD},
        {{"dosa/sauce"}, Prices::PRICE_OF_DOSA_SAUCE},
        {{"poori/poori"}, Prices::PRICE_OF_POORI},
        {{"poori/bhaji"}, Prices::PRICE_OF_BHAJI},
        {{"poori/onion"}, Prices::PRICE_OF_POORI_SALAD},
        {{"lassi/glass"}, Prices::PRICE_OF_LASSI_GLASS},
        {{"golgappy/serving"}, Prices::PRICE_OF_GOL_GAPPY},
        {{"jalaibi/jalaibi"}, Prices::PRICE_OF_JALAIBI},
        {{"jalaibi/kheer"}, Prices::PRICE_OF_KHEER},
        {{"jalaibi/gulab-jaman"}, Prices::PRICE_OF_GULAB_JAMAN},
        {{"pratha/pratha"}, Prices::PRICE_OF_PRATHA},
        {{"pratha/kabab"}, Prices::PRICE_OF_KABAB},
        {{"pratha/sauce"}, Prices::PRICE_OF_PRATHA_SAUCE},
        {{"pratha/salad"}, Prices::PRICE_OF_PRATHA_SALAD},
        {{"cane/glass"}, Prices::PRICE_OF_JUICE_SUGER_CANE},
        {{"nan/nan"}, Prices::PRICE_OF_NAN},
        {{"shawarma/bread"}, Prices::PRICE_OF_SHAWARMA_BREAD},
        {{"shawarma/meat"}, Prices::PRICE_OF_SHAWARMA_MEAT},
        {{"shawarma/sauce"}, Prices::PRICE_OF_SHAWARMA_SAUCE},
        {{"shawarma/fries"}, Prices::PRICE_OF_SHAWARMA_FRIES},
        {{"mandi/rice"}, Prices::PRICE_OF_MANDI_RICE},
        {{"mandi/meat"}, Prices::PRICE_OF_MANDI_MEAT},
        {{"mandi/salad"}, Prices::PRICE_OF_MANDI_SALAD},
        {{"mandi/sauce"}, Prices::PRICE_OF_MANDI_SAUCE},
        {{"hummus/bowl"}, Prices::PRICE_OF_HUMMUS},
        {{"espresso/cup"}, Prices::PRICE_OF_COFFEE},
    };
}

class Dishes : public KitchenTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    // The prices are written after the purchase, so the numbers set here are the last ones. The
    // first row gets 137, the second 174, the third 211. Outside the diner PRICE_OF_PATTY stands
    // in rows one and nine, and the later write holds: it ends at 100 + 9 * 37 = 433.
    Dishes() {
        if (std::get<bool>(GetParam())) buyEverything();
        // All different, so that a dish which takes the wrong price is found out.
        for (int price = 100; const Charge& charge : chargesOn(counter)) charge.price.set(price += 37);
    }

    // Builds the table anew and reads the prices that the constructor stored. An ingredient that a
    // dish lists twice is charged twice. Outside the diner, lobster/lobster with lobster/salad
    // comes to 433 + 20 + 211 = 664.
    int priceOf(const std::string& dish) const {
        int sum = 0;
        for (const Charge& charge : chargesOn(counter))
            for (const std::string& ingredient : ProductsGame::getIngridientsList(dish))
                if (std::ranges::count(charge.ingredients, ingredient) > 0)
                    sum += charge.price.get() + charge.surcharge;
        return sum;
    }

    // Initialised before the constructor body runs, which already needs it to choose the table.
    const Counter counter = static_cast<Counter>(std::get<int>(GetParam()));
};

TEST_P(Dishes, EachIsMadeServedAndPaidFor) {
    for (const std::string& dish : menuOf(counter)) {
        // Each dish gets a level of its own with a single order for it, so the first coins to come
        // in are the payment for this dish and nothing else.
        open(recordFor(counter, {{dish}}));
        EXPECT_TRUE(AutoPlayer(game).playUntil([&] { return kitchen->currentCoins > 0; }, 60)) << dish;
        // An exact match, so a missing ingredient, a wrong price or a second payment shows up
        // alike.
        EXPECT_EQ(kitchen->currentCoins, priceOf(dish)) << dish;
    }
}

// Five of everything is more than any shelf holds, and the wait before it lets every holder fill up first.
TEST_P(Dishes, TheWholeMenuKeepsComingWithOrWithoutAutoServe) {
    for (bool autoServe : {false, true}) {
        std::vector<Order> orders;
        int bill = 0;
        for (const std::string& dish : menuOf(counter)) {
            // One customer wants three portions and another two, which is why the bill grows by
            // five times the price.
            orders.insert(orders.end(), {Order(3, dish), Order(2, dish)});
            bill += 5 * priceOf(dish);
        }
        LevelRecord record = recordFor(counter, orders);
        // Long enough that nobody gives up while the holders fill and the whole menu is worked
        // through; a customer who left would make the bill too high.
        record.targetCustomerTime = 3000;
        open(record);
        // Switched on after the level is open, because it belongs to that kitchen, and before the
        // wait, so that it is already active while the holders fill.
        if (autoServe) kitchen->powerUps->autoServePowerUpisActive();
        game.advance(30);
        EXPECT_TRUE(AutoPlayer(game).playLevel()) << autoServe;
        EXPECT_EQ(kitchen->currentCoins, bill) << autoServe;
    }
}

// Combine pairs each counter with both values of the flag, so a test runs twice per counter: as
// first equipped and with everything bought.
INSTANTIATE_TEST_SUITE_P(Counters, Dishes, testing::Combine(testing::Range(0, counterCount), testing::Bool()),
                         [](const auto& test) {
                             // The suffix keeps the two runs of a counter apart, since GoogleTest
                             // wants parameter names to be unique within a suite.
                             return std::string(nameOf(static_cast<Counter>(std::get<int>(test.param)))) +
                                    (std::get<bool>(test.param) ? "Upgraded" : "");
                         });

TEST(Menus, HoldEveryDishButTheTwoThatAreNeverOrdered) {
    // Starts from all known dishes and strikes out what the menus offer. A dish on several menus
    // is simply erased again without effect.
    std::set<std::string> unserved(ProductsGame::dishIds().begin(), ProductsGame::dishIds().end());
    for (int counter = 0; counter < counterCount; ++counter)
        for (const std::string& dish : menuOf(static_cast<Counter>(counter))) unserved.erase(dish);
    // Fails both when a dish drops off the menus and when B2 or B3 gets onto one. EveryCounter
    // orders B2 as the dish that nobody can make.
    EXPECT_EQ(unserved, (std::set<std::string>{"B2", "B3"}));
}

} // namespace

} // namespace saltmarrow
