// The campaign. After a change here, or to a price or a time, build the target `levels` to write the level data again.
#include "levels/Plan.h"

namespace saltmarrow {

namespace {

// These names let the tables below read as words. Apart from levels 1, 9 and 40, which have coins
// twice and no thumbs, each row holds one round of each kind, in varying order.
constexpr Round coins{Round::Coins}, dishes{Round::Dishes}, thumbs{Round::Thumbs};
// The second value puts the round on the clock and leaves its goal as it is, so a coinRush still
// counts as the coins round of its row. A row may have no rush at all, such as level 19, or two,
// such as level 8.
constexpr Round coinRush{Round::Coins, true}, dishRush{Round::Dishes, true}, thumbRush{Round::Thumbs, true};
// A side rule is added to a round with +, as in dishes + noBurn, and comes on top of its goal and
// any clock. No row has more than one, and none has it on its first round.
constexpr Round::Rule noBurn = Round::NoBurn, noBin = Round::NoBin, noAnger = Round::NoAnger;
// The three figures of a crowd add up to ten, so they can be read as tenths: 7 + 3 + 0 for
// snackers, 1 + 4 + 5 for families. Snackers lean to the first figure, families to the third. Keep
// the sum when changing one, or the crowds can no longer be compared figure by figure.
constexpr Crowd snackers{7, 3, 0}, regulars{4, 5, 1}, couples{1, 8, 1}, mixed{3, 4, 3}, families{1, 4, 5};

// The third rounds of levels 10 and 40 are played again as bonus levels, so they have no clock and no side rule.
// clang-format off
CounterPlan diner() {
    // Designated initializers have to follow the order in which CounterPlan declares its members,
    // and a member left out keeps its default. In a row, the first string holds codes that no
    // earlier row of the plan has introduced, and the second draws on what has been introduced up
    // to and including that row: level 7 brings F2 and lists it with F1, D1 and C1. A code may
    // stand twice in the second string, as A2 does at level 4, so the strings are not sets.
    return {.gpNumber = 0, .foods = {Food::Patty, Food::Fish}, .jugs = {JugKind::Juicer},
            .machines = {MachineKind::CakeMaker},
            .pace = {2400, 1700}, .seconds = {73, 78}, .markup = {100, 170}, .upgradesBy = {5, 9}, .lesson = "A1 D1 A1",
            .levels = {
        { 1, "A1 D1", "",               snackers, {coins,     dishes,             coins}},
        { 2, "F1",    "",               snackers, {dishes,    coinRush,           thumbs}},
        { 3, "A2",    "",               regulars, {coins,     thumbs,             dishRush}},
        { 4, "",      "A1 A2 A2 D1",    regulars, {coinRush,  dishes + noBurn,    thumbs}},
        { 5, "C1",    "",               regulars, {dishes,    thumbRush,          coins + noBin}},
        { 6, "A3",    "",               regulars, {thumbs,    dishRush,           coins + noAnger}},
        { 7, "F2",    "F1 F2 D1 C1",    couples,  {dishes,    coinRush + noBurn,  thumbs}},
        { 8, "",      "A2 A3 F2 D1 D1", snackers, {dishRush,  coins,              thumbRush}},
        { 9, "A4",    "",               mixed,    {coins,     dishes + noBin,     coinRush}},
        {10, "",      "",               families, {thumbs,    dishRush + noAnger, coins}}},
            .buffet = {121, "A1 A2 A3 F1 F2 C1 D1 D1", 8, 1700}};
}

// The rows run from 11 to 20 and then from 31 to 35, because grill() holds the numbers between.
// Together the eight plans use each number from 1 to 120 exactly once, so a row that is added or
// moved must not take a number that another plan has.
CounterPlan cafe() {
    // The buffets are numbered from 121, after the last ordinary level. The figure behind a
    // buffet's dishes is a level by which all of them have been introduced: C8 comes at level 18,
    // which is the figure here, while C12 comes at 19 and is not on the list. In diner() the
    // figure is 8, and A4 from level 9 is missing in the same way.
    return {.gpNumber = 0, .foods = {Food::Cakes}, .jugs = {JugKind::CoffeeJuicer, JugKind::WafleJuicer},
            .pace = {1850, 1500}, .seconds = {72, 76}, .markup = {140, 280}, .upgradesBy = {14, 17}, .lesson = "C1 D2 W1",
            .levels = {
        {11, "C1 D2 W1", "",                        regulars, {dishes,    coinRush,            thumbs}},
        {12, "C2",       "",                        regulars, {dishes,    coins + noBurn,      thumbRush}},
        {13, "C3",       "C1 C2 C3 D2 D2 W1 W1",    couples,  {coinRush,  thumbs,              dishes + noBin}},
        {14, "C4 C5",    "C3 C4 C5 D2 D2 W1 W1",    regulars, {coins,     dishRush,            thumbs + noBurn}},
        {15, "C7 C9",    "C2 C5 C7 C9 D2 D2 W1 W1", regulars, {dishes,    thumbRush,           coins + noAnger}},
        {16, "C10 C11",  "C4 C10 C11 D2 D2 W1 W1",  couples,  {thumbs,    coinRush,            dishes}},
        {17, "C6",       "C4 C5 C6 D2 D2 W1",       mixed,    {coins,     dishes + noBin,      thumbRush}},
        {18, "C8",       "C7 C8 C9 D2 W1 W1",       snackers, {dishRush,  thumbs,              coinRush + noBurn}},
        {19, "C12",      "C10 C11 C12 D2 D2 W1",    couples,  {dishes,    coins + noAnger,     thumbs}},
        {20, "",         "C1 C5 C9 C10 C12 D2 D2 W1",mixed,    {coinRush,  thumbs,              dishRush}},
        {31, "",         "C1 C2 C3 D2 D2 W1 W1",    families, {coins,     thumbRush,           dishes + noAnger}},
        {32, "",         "C2 C5 C8 C11 D2 W1",      regulars, {thumbs,    dishRush + noBin,    coins}},
        {33, "",         "C3 C6 C9 C12 D2 W1 W1",   couples,  {dishes,    coinRush,            thumbs + noBurn}},
        {34, "",         "C1 C4 C7 C10 D2 D2 W1",   snackers, {coinRush,  dishes,              thumbRush}},
        {35, "",         "C3 C4 C8 C11 D2 D2 W1 W1", families, {dishes,    thumbs + noBin,      coinRush}}},
            .buffet = {122, "C1 C2 C3 C4 C8 C10 D2 D2 D2 W1 W1", 18, 1500}};
}

// The codes here end in _0, and those of the plans with gpNumber 3, 4 and 5 end in _1, _2 and _3,
// so the suffix is gpNumber less 2. B1 is the exception. It has no suffix and is a different code
// from B1_0: levels 29 and 36 list both, so neither is a misprint of the other.
CounterPlan grill() {
    // recipeOf searches these lists, and without .jugs it goes straight to the machines. An
    // ingredient counts as cooked food only when an entry of .foods has it. If none of a dish's
    // ingredients does, recipeOf throws and names the counter by its first row, here level 21, so
    // .levels must not be empty.
    return {.gpNumber = 2, .foods = {Food::Shashlik, Food::ChiniesRice},
            .machines = {MachineKind::Juicer_Soda, MachineKind::PieMaker, MachineKind::Fryer},
            .pace = {1750, 1400}, .seconds = {78, 79}, .markup = {110, 200}, .upgradesBy = {22, 27},
            .levels = {
        {21, "A1_0 D1_0", "",                       regulars, {dishes,    coins,               thumbRush}},
        {22, "B1_0",      "",                       couples,  {coins,     dishRush + noBurn,   thumbs}},
        {23, "A2_0",      "",                       regulars, {coinRush,  thumbs,              dishes + noBin}},
        {24, "B2_0",      "",                       mixed,    {thumbs,    coins + noAnger,     dishRush}},
        {25, "A3_0",      "A1_0 A2_0 A3_0 D1_0",    regulars, {coins,     thumbRush,           dishes}},
        {26, "C1_0",      "",                       couples,  {coinRush,  dishes + noBurn,     thumbs}},
        {27, "B3_0",      "",                       mixed,    {dishes,    coinRush,            thumbs + noBin}},
        {28, "B1",        "A2_0 A3_0 B1 D1_0 C1_0", families, {coins,     dishRush,            thumbRush}},
        {29, "",          "B1_0 B2_0 B3_0 B1 D1_0", snackers, {dishRush,  thumbs + noBurn,     coins}},
        {30, "",          "",                       families, {thumbs,    coinRush,            dishes + noAnger}},
        {36, "",          "A1_0 B1_0 C1_0 D1_0 B1", families, {coins,     dishRush + noBin,    thumbs}},
        {37, "",          "A3_0 B3_0 D1_0",         couples,  {dishes,    thumbRush,           coins + noBurn}},
        {38, "",          "",                       snackers, {thumbs,    dishRush,            coinRush}},
        {39, "",          "A2_0 A3_0 B2_0 C1_0 B1", mixed,    {dishes,    coins + noAnger,     thumbRush}},
        {40, "",          "",                       mixed,    {coinRush,  dishes + noBin,      coins}}}};
}

// Nothing new is introduced after level 44, so the rows from 45 on have an empty first string and
// differ only in their second string, crowd and rounds. The buffet gives that same level 44 and
// offers all seven codes of the plan.
CounterPlan breakfast() {
    // In every plan the second .pace is lower than the first, and the second figures of .seconds
    // and .markup are higher than the first: here 1600 to 1250, 78 to 85 and 180 to 300. Both
    // figures of .upgradesBy are levels of the same plan, here 43 and 50, so they have to follow
    // when rows are renumbered.
    return {.gpNumber = 1, .foods = {Food::Egg, Food::PanCake},
            .jugs = {JugKind::BreakFastJuicer, JugKind::BreakFastCoffee},
            .pace = {1600, 1250}, .seconds = {78, 85}, .markup = {180, 300}, .upgradesBy = {43, 50}, .lesson = "E1 P1 D3 D4",
            .levels = {
        {41, "E1 P1 D3 D4", "",               regulars, {dishes,    coins,               thumbRush}},
        {42, "P2",          "",               regulars, {coinRush,  thumbs,              dishes + noBurn}},
        {43, "E2",          "",               couples,  {coins,     dishRush + noBin,    thumbs}},
        {44, "E3",          "",               regulars, {dishes,    thumbRush,           coins + noAnger}},
        {45, "",            "P1 P2 P2 D3 D4", couples,  {thumbs,    coinRush,            dishes}},
        {46, "",            "E1 E2 E3 D3 D4", regulars, {coins,     thumbs + noBurn,     dishRush}},
        {47, "",            "E1 P1 D3 D4",    families, {thumbRush, dishes,              coinRush + noBin}},
        {48, "",            "",               snackers, {dishes,    coins + noAnger,     thumbRush}},
        {49, "",            "E2 E3 P2 D4 D4", couples,  {coinRush,  thumbs,              dishRush}},
        {50, "",            "",               families, {coins,     dishRush + noBurn,   thumbs}},
        {61, "",            "E1 E2 P1 D3 D3", mixed,    {dishes,    thumbRush,           coins + noBin}},
        {62, "",            "E3 P2 D3 D4",    snackers, {thumbs,    coinRush,            dishes + noAnger}},
        {63, "",            "",               couples,  {coins,     thumbs + noBurn,     dishRush}},
        {64, "",            "P1 P2 E1 D4",    families, {thumbRush, dishes,              coinRush}},
        {65, "",            "E1 E2 E3 P2 D3", regulars, {dishes,    coins + noBin,       thumbs}},
        {66, "",            "",               mixed,    {coinRush,  thumbs,              dishRush + noAnger}},
        {67, "",            "E2 P1 D3 D4 D4", snackers, {coins,     dishRush + noBurn,   thumbRush}},
        {68, "",            "E3 E3 P2 D3 D4", couples,  {dishes,    thumbs,              coinRush}},
        {69, "",            "E1 E3 P1 P2 D4", mixed,    {dishRush,  coins + noAnger,     thumbs}},
        {70, "",            "",               families, {coins,     thumbRush + noBin,   dishes}}},
            .buffet = {123, "E1 E2 E3 P1 P2 D3 D4", 44, 1550}};
}

// New codes are spread out as far as level 59, so check a second string against the rows above it
// before changing it. Level 56 can list A1_1 and A2_1 but not A3_1, which arrives one level later.
CounterPlan streetStall() {
    // This plan has no .jugs, .lesson or .buffet, and neither have the other three whose codes
    // carry a suffix. Code that reads those members has to cope with their defaults; the jug loop
    // in recipeOf, for one, then has nothing to go through.
    return {.gpNumber = 3, .foods = {Food::Dosa, Food::Poori, Food::Bhaji},
            .machines = {MachineKind::Chatti_Lassi, MachineKind::GolGappyMaker},
            .pace = {1550, 1150}, .seconds = {76, 82}, .markup = {110, 180}, .upgradesBy = {53, 59},
            .levels = {
        {51, "A1_1 C1_1", "",                         regulars, {coins,     dishRush,            thumbs}},
        {52, "B1_1",      "",                         regulars, {dishes,    thumbRush,           coins + noBurn}},
        {53, "A2_1",      "",                         couples,  {thumbs,    coinRush + noBin,    dishes}},
        {54, "D1_1",      "",                         mixed,    {coins,     thumbs,              dishRush + noAnger}},
        {55, "B2_1",      "B1_1 B2_1 C1_1 D1_1",      regulars, {coinRush,  dishes,              thumbRush}},
        {56, "",          "A1_1 A2_1 C1_1 D1_1",      families, {dishes,    coins + noBurn,      thumbs}},
        {57, "A3_1",      "",                         couples,  {coins,     thumbRush,           dishes + noBin}},
        {58, "",          "",                         snackers, {thumbs,    dishRush,            coinRush}},
        {59, "B3_1",      "A2_1 B2_1 B3_1 C1_1 D1_1", regulars, {dishes,    coins + noAnger,     thumbs}},
        {60, "",          "",                         families, {coinRush,  thumbs + noBurn,     dishRush}},
        {71, "",          "A1_1 B1_1 C1_1 D1_1",      families, {coins,     thumbRush,           dishes + noBin}},
        {72, "",          "A1_1 A2_1 A3_1 C1_1",      couples,  {thumbs,    dishRush + noBurn,   coins}},
        {73, "",          "",                         regulars, {dishes,    coinRush,            thumbs + noAnger}},
        {74, "",          "B1_1 B2_1 B3_1 C1_1 D1_1", mixed,    {coins,     thumbs,              dishRush}},
        {75, "",          "A2_1 B2_1 D1_1 D1_1 C1_1", snackers, {thumbRush, dishes + noBin,      coinRush}},
        {76, "",          "",                         couples,  {dishes,    coins,               thumbRush + noBurn}},
        {77, "",          "A3_1 B3_1 C1_1 D1_1",      regulars, {coinRush,  thumbs,              dishes + noAnger}},
        {78, "",          "A1_1 A3_1 B1_1 B3_1 C1_1", mixed,    {thumbs,    dishRush,            coins}},
        {79, "",          "",                         snackers, {dishes,    coinRush + noBin,    thumbs}},
        {80, "",          "",                         families, {coins,     thumbRush + noBurn,  dishRush}}}};
}

// F1 and F2 are codes of diner() as well, and gpNumber 1 is also that of breakfast(), so neither a
// code nor a gpNumber is enough to tell which plan is meant. This is why recipeOf takes the
// counter together with the dish and searches that counter's lists alone.
CounterPlan seafood() {
    // No other plan sets .comesAfter. Both of its codes, S1 and F1, arrive with level 81, so they
    // are known from the first row on. The buffet's 102 is a level of shawarma(), well after F4
    // completes the dishes at level 90, so that figure cannot be worked out from the list. Nor can
    // its last one from .pace: 1450 lies above both 1200 and 980, while in diner() it equals the
    // second pace.
    return {.gpNumber = 1, .foods = {Food::Ghinga, Food::FishChinese},
            .jugs = {JugKind::LemonDrinkJuicer, JugKind::SoupBreakFastJuicer},
            .pace = {1200, 980}, .seconds = {80, 86}, .markup = {100, 125}, .upgradesBy = {83, 88}, .lesson = "L1 F1 D6 S1",
            .comesAfter = {"S1", "F1"},
            .levels = {
        { 81, "L1 F1 D6 S1", "",                  regulars, {coins,     dishes,              thumbRush}},
        { 82, "L2",          "",                  regulars, {dishes,    coinRush + noBurn,   thumbs}},
        { 83, "F2",          "",                  couples,  {coins,     thumbRush,           dishes + noBin}},
        { 84, "L3",          "L1 L2 L3 D6 D6",    regulars, {thumbs,    dishRush,            coins + noAnger}},
        { 85, "",            "F1 F2 L2 D6 S1 S1", families, {dishRush,  thumbs,              coinRush}},
        { 86, "",            "",                  mixed,    {dishes,    coins + noBin,       thumbRush}},
        { 87, "F3",          "",                  snackers, {coinRush,  thumbs + noBurn,     dishRush}},
        { 88, "",            "F1 F2 F3 L1 D6 S1", regulars, {coins,     dishRush,            thumbs}},
        { 89, "",            "L2 L3 F2 F3 D6 D6", couples,  {dishes,    thumbRush,           coins + noAnger}},
        { 90, "F4",          "",                  families, {thumbs,    coinRush,            dishes + noBurn}},
        {111, "",            "L1 F1 F2 D6 S1",    families, {coins,     dishRush + noBin,    thumbs}},
        {112, "",            "F1 F2 F3 F4 D6 S1", couples,  {dishes,    thumbRush,           coinRush}},
        {113, "",            "",                  snackers, {thumbs,    coins + noBurn,      dishRush}},
        {114, "",            "L2 L3 F3 F4 D6",    mixed,    {coinRush,  dishes + noAnger,    thumbRush}},
        {115, "",            "",                  families, {dishes,    thumbs,              coinRush + noBin}}},
            .buffet = {124, "L1 L2 L3 F1 F2 F3 F4 D6 D6 S1", 102, 1450}};
}

// The numbers 101 to 115 between the two runs belong to shawarma() and seafood(). The second run,
// 116 to 120, introduces nothing, as B3_2 at level 100 is the last new code.
CounterPlan sweetShop() {
    // From plan to plan the paces form a sawtooth. Each plan starts lower than the one before it
    // started, but higher than that one ended: seafood() goes from 1200 to 980, this plan from
    // 1150 to 880, and shawarma() begins again at 1120. Changing one pair means looking at its
    // neighbours too.
    return {.gpNumber = 4, .foods = {Food::Jalaibi, Food::Pratha, Food::Kabab},
            .machines = {MachineKind::SugerCaneMachine, MachineKind::Tandoor},
            .pace = {1150, 880}, .seconds = {76, 88}, .markup = {100, 125}, .upgradesBy = {93, 100},
            .levels = {
        { 91, "A1_2 C1_2", "",                         regulars, {coins,     thumbs,              dishRush}},
        { 92, "B1_2",      "",                         regulars, {thumbs,    coinRush,            dishes + noBurn}},
        { 93, "A2_2",      "",                         couples,  {coins,     dishRush + noBin,    thumbs}},
        { 94, "D1_2",      "",                         mixed,    {dishes,    thumbRush,           coins + noAnger}},
        { 95, "",          "B1_2 B1_2 C1_2 D1_2",      regulars, {dishRush,  coins,               thumbRush}},
        { 96, "A3_2",      "A1_2 A2_2 A3_2 C1_2 D1_2", couples,  {coins,     thumbs + noBurn,     dishRush}},
        { 97, "",          "",                         snackers, {thumbs,    dishes,              coinRush + noBin}},
        { 98, "B2_2",      "",                         regulars, {dishes,    thumbRush,           coins}},
        { 99, "",          "A2_2 B1_2 B2_2 C1_2 D1_2", mixed,    {dishRush,  coins + noAnger,     thumbs}},
        {100, "B3_2",      "",                         families, {coins,     thumbRush + noBurn,  dishRush}},
        {116, "",          "A1_2 B1_2 C1_2 D1_2",      families, {thumbs,    dishRush,            coins + noBin}},
        {117, "",          "",                         couples,  {dishes,    coinRush + noBurn,   thumbs}},
        {118, "",          "A3_2 B3_2 C1_2 D1_2",      regulars, {coins,     thumbRush,           dishRush}},
        {119, "",          "",                         mixed,    {thumbs,    dishes + noBin,      coinRush}},
        {120, "",          "",                         families, {dishRush,  thumbs,              coins + noAnger}}}};
}

// This plan stands last in counterPlans() but does not hold the highest level, which is 120 in
// sweetShop(). Do not take the end of the last plan for the end of the campaign.
CounterPlan shawarma() {
    // recipeOf compares each ingredient of a dish with all four foods. A dish made of two of them
    // gets both prices, the longer of the two cooking times, and the station of the ingredient
    // that is listed first.
    return {.gpNumber = 5, .foods = {Food::ShawarmaBread, Food::ShawarmaMeat, Food::MandiRice, Food::MandiMeat},
            .machines = {MachineKind::CoffeeMachine, MachineKind::HummusMaking},
            .pace = {1120, 920}, .seconds = {76, 84}, .markup = {100, 115}, .upgradesBy = {103, 110},
            .levels = {
        {101, "A1_3 D1_3", "",                         regulars, {coins,     dishes,              thumbRush}},
        {102, "B1_3",      "",                         regulars, {dishes,    coinRush,            thumbs + noBurn}},
        {103, "A2_3",      "",                         couples,  {coins,     thumbRush,           dishes + noBin}},
        {104, "C1_3",      "",                         mixed,    {thumbs,    dishRush + noAnger,  coins}},
        {105, "B2_3",      "B1_3 B2_3 C1_3 D1_3",      regulars, {dishes,    thumbs,              coinRush}},
        {106, "A3_3",      "A1_3 A2_3 A3_3 C1_3 D1_3", couples,  {thumbs,    coins + noBurn,      dishRush}},
        {107, "",          "",                         snackers, {coinRush,  dishes + noBin,      thumbRush}},
        {108, "B3_3",      "",                         regulars, {dishes,    thumbs,              coinRush}},
        {109, "",          "A3_3 B3_3 C1_3 D1_3",      mixed,    {thumbRush, coins + noAnger,     dishes}},
        {110, "",          "",                         families, {coins,     dishRush,            thumbs + noBurn}}}};
}
// clang-format on

} // namespace

// The span refers to an array that lives until the program ends, so a caller may keep it and hold
// references to single plans.
std::span<const CounterPlan> counterPlans() {
    // As a local static the array is built once, at the first call, and not during start-up. The
    // plans stand in the order of their first levels: 1, 11, 21, 41, 51, 81, 91, 101. The
    // functions above are called from nowhere else, so a new plan has no effect until it is
    // entered here.
    static const CounterPlan plans[] = {diner(),       cafe(),    grill(),     breakfast(),
                                        streetStall(), seafood(), sweetShop(), shawarma()};
    // The span takes its length from the array, so there is no count to keep in step.
    return plans;
}

} // namespace saltmarrow
