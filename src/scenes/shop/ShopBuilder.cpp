/*
 * Builds the shop dialog, with tabs and currency pills on the left and a panel of cards for the
 * chosen tab. The map and the kitchen share the same room and differ in how they close it and in
 * the manager they link to it. The room is furnished on its first enabling, and by then the Shop
 * component and its manager must be in place. Furnishing fills the component's lists of tabs and
 * shelves, whose order follows the order of the calls here.
 */
#include "scenes/shop/ShopScenes.h"

#include "core/kitchen/GameManager.h"
#include "core/map/LevelManager.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/shop/Shop.h"
#include "scenes/menu/Menu.h"

namespace saltmarrow {

using namespace kit;

namespace {
constexpr Vec2 panelSize{1720, 920}, panelPlace{0, -66};
/// The cards lie in two rows of four cells, to the right of the tabs.
constexpr Vec2 cell{334, 372}, firstCell{-356, 136}, gap{14, 4};
constexpr int columns = 4;
constexpr float tabsX = -672;

/// The whole card is the button. Returns its stage, on which the picture goes.
Node& addCard(Node& panel, std::string name, int firstIndex, int width, Colour tint) {
    // The index counts cells, row by row, and a wide card is centred between its two. For index 5
    // and width 2 the column is 1 + 0.5 and the row -1, which gives {-356 + 501, 136 - 372} =
    // {145, -236}. A wide card must not start in the last column, or it would stick out of the
    // grid.
    const Vec2 at = firstCell + cell * Vec2{firstIndex % columns + (width - 1) / 2.0, -(firstIndex / columns)};
    const Vec2 size = cell * Vec2{width, 1} - gap;
    Node& card = addPanel(panel, "ui/card", at, size, std::move(name)).setTapArea(size - gap);
    // A wide card has its price beside the picture, not under it.
    return width == 1 ? addStage(card, tint, {0, 56}, {size.x - 30, 226})
                      : addStage(card, tint, {0, 6}, size - Vec2{30, 42});
}

void addAmount(Node& stage, Prize prize, Vec2 at, float size) {
    // The box grows with the type: size 54 gives 270 by 64.8.
    addValue(stage, "Amount", at, bold({size * 5, size * 1.2F}, size), amountOf(prize));
}

/// It looks like a button, but takes no taps of its own.
Label& addPricePlate(Node& card, const ButtonLook& look) {
    Button& plate = addButton(card, look);
    plate.node().setScale(0.84F).tapTarget = false;
    labelOf(plate).fontSize = 54;
    // The label is returned so that a caller can set a price that is known only at run time.
    return labelOf(plate);
}

// The pack must contain at least one prize, as the first of its contents is the amount shown on
// the card.
void addPackCard(Node& panel, Shop& shop, const Pack& pack, int index, int width) {
    Node& stage = addCard(panel, std::string(pack.sku), index, width, tintOf(pack));
    // addCard returns the stage, so the card that takes the price and the tap is its parent.
    Node& card = *stage.parent();
    if (width == 1) {
        addHoard(stage, pack, {0, 20}, 0.58F);
        addAmount(stage, pack.contents().front(), {0, -82}, 54);
    } else {
        addHoard(stage, pack, {-148, -12}, 0.84F);
        addSparkles(stage, {-148, 20}, {260, 200});
        addAmount(stage, pack.contents().front(), {160, 84}, 80);
        addText(stage, pack.title, {160, 8}, bold({260, 54}, 42));
    }
    const Vec2 pricePlace = width == 1 ? Vec2{0, -114} : Vec2{160, -94};
    addPricePlate(card, {.name = "Price", .tone = Tone::Gold, .at = pricePlace, .width = 324}).text = pack.price();
    // The whole card is handed along as a link, so the shop knows which one was tapped.
    card.add<Button>(calls(shop, &Shop::clickOnPack, std::cref(pack), Link(card)));
}

void addVideoCard(Node& panel, Shop& shop) {
    Node& stage = addCard(panel, "Watch", 0, 1, Colour::hex(0xb4e86a));
    Node& card = *stage.parent();
    // Two tilted coins, mirrored about the middle, go in first and the big one is added after
    // them.
    for (const float side : {-1.F, 1.F}) addIcon(stage, "ui/coin", {side * 66, 8}, 86).rotation = side * -16;
    addPulse(addIcon(stage, "ui/coin-big", {0, 28}, 132));
    addAmount(stage, {Good::Coins, Shop::coinsValue}, {0, -82}, 54);
    addPricePlate(card, {.name = "Price", .text = "Free", .icon = "ui/video", .at = {0, -114}, .width = 324});
    card.add<Button>(calls(shop, &Shop::clickOnGetFreeCoins, Link(card)));
}

/// The video comes first; the largest packs take two cells each, as many as fill the rows.
void addPackTab(Node& panel, Shop& shop, std::span<const Pack> family) {
    addVideoCard(panel, shop);
    int index = 1;
    for (int left = static_cast<int>(family.size()); const Pack& pack : family) {
        // A pack is wide when the cells left are exactly twice the packs left. With six packs the
        // video takes cell 0, five packs take cells 1 to 5, and the last finds 2 cells for 1 pack
        // and fills both. With five, the last two are wide. Once the test holds it holds to the
        // end, and it first holds on an even cell, so no wide card is split between rows. Four to
        // seven packs fill the grid exactly.
        const int width = 2 * columns - index == 2 * left-- ? 2 : 1;
        addPackCard(panel, shop, pack, index, width);
        index += width;
    }
}

struct BoostCard {
    Good boost;
    const char* promise;
    Colour tint;
};

void addBoostCard(Node& panel, Shop& shop, const BoostCard& look) {
    // The number of shelves so far is both the column of this card and the index that its button
    // passes to the shop. The shelf must therefore be added in this same call, and only once.
    const std::size_t shelf = shop.shelves.size();
    const Vec2 size = cell * Vec2{1, 2} - gap;
    Node& card =
        addPanel(panel, "ui/card", firstCell + cell * Vec2{shelf, -0.5}, size, std::string(nameOf(look.boost)));
    Node& stage = addStage(card, look.tint, {0, 196}, {size.x - 30, 316});
    addBob(addPrizePicture(stage, {look.boost, 1}, {0, 12}, 220));
    Node& stock = addPanel(card, "ui/pill-dark", {0, 40}, {150, 66});
    addText(card, nameOf(look.boost), {0, -48}, body({280, 92}, 38));
    addText(card, look.promise, {0, -162}, {28, {274, 132}, Colour::hex(0x80512b)});

    // A grey twin covers the button while it is too dear, and lets the tap through.
    const std::string price = std::to_string(Shop::priceOf(look.boost));
    Button& buy = addButton(card, {.name = "Buy", .icon = "ui/gem", .tone = Tone::Gold, .at = {0, -286}, .width = 270},
                            calls(shop, &Shop::OnBoostClicked, shelf));
    // A child of the real button, so it lies exactly over it and moves with it. Both carry the
    // same price, whichever is seen.
    Button& tooDear = addButton(buy.node(), {.name = "TooDear", .icon = "ui/gem", .tone = Tone::Grey, .width = 270});
    tooDear.node().tapTarget = false;
    labelOf(buy).text = labelOf(tooDear).text = price;
    labelOf(buy).fontSize = labelOf(tooDear).fontSize = 52;
    // The burst hangs on the room and not on the card, so the offsets of card and stage are added
    // up: {-356, 146} for the first shelf.
    shop.shelves.push_back(
        {.boost = look.boost,
         .stock = addValue(stock, "Stock", {}, {40, {120, 50}, palette::cream}),
         .disableButton = tooDear.node(),
         .starsEffect = addConfettiBurst(*panel.parent(), card.position + stage.position).setScale(0.5F).hide()});
}

void addBoostTab(Node& panel, Shop& shop) {
    // The order of this list sets the columns and the shelf numbers.
    for (const BoostCard& look : {BoostCard{Good::NoBurn, "Nothing burns for a whole level", Colour::hex(0xff9d86)},
                                  {Good::HappyCustomer, "No customer loses patience", Colour::hex(0xb4e86a)},
                                  {Good::InstantCook, "Everything cooks in a flash", Colour::hex(0x6fd0f7)},
                                  {Good::DoubleCoins, "Every order pays twice", Colour::hex(0xffd76a)}})
        addBoostCard(panel, shop, look);
}

Node& addTab(Node& room, Shop& shop, ShopTab tab, std::string_view caption, Sprite icon) {
    constexpr Vec2 size{270, 172};
    // The value of the tab sets its height: 178 lower for each step, which leaves 6 between
    // buttons 172 tall.
    const Vec2 at{tabsX, 232 - 178 * static_cast<int>(tab)};
    Node& button = addPanel(room, shop.EnableButton, at, size, fmt::format("{}Tab", caption)).setTapArea(size);
    addIcon(button, icon, {0, 28}, 88);
    addText(button, caption, {0, -40}, bold({236, 44}, 34));
    button.add<Button>(calls(shop, &Shop::clickOnEnableMode, tab));
    Node& panel = room.addChild(fmt::format("{}Panel", caption));
    // Button picture and panel are stored as a pair, so the shop can switch them together.
    shop.tabs.push_back({button.image(), panel});
    return panel;
}

Shop::Purse addPurse(Node& room, Good currency, float y) {
    const Pill pill =
        addCurrencyPill(room, fmt::format("Own{}", nameOf(currency)), iconOf(currency), {tabsX + 8, y}, 250);
    return {pill.amount, pill.icon};
}

void furnishShop(Node& room, Shop& shop) {
    // Both pictures are set before the tabs are built, because addTab already draws its button
    // with EnableButton.
    shop.EnableButton = "shop/tab";
    shop.DisableButton = "shop/tab-chosen";
    addPackTab(addTab(room, shop, ShopTab::Coins, "Coins", "ui/coin"), shop, packs::coinPacks);
    addPackTab(addTab(room, shop, ShopTab::Gems, "Gems", "ui/gem"), shop, packs::gemPacks);
    addBoostTab(addTab(room, shop, ShopTab::Boosts, "Boosts", "ui/boost-instant"), shop);
    shop.coins = addPurse(room, Good::Coins, -272);
    shop.gems = addPurse(room, Good::Gems, -366);
    room.addImage("shop/awning", {0, panelSize.y / 2 - 62});
    // A kitchen opens its shop only to a player who is short of gems.
    shop.showTab(shop.gameManager ? ShopTab::Gems : ShopTab::Coins);
}

Shop& addShopTo(Node& content) {
    // The furnisher looks for the Shop on the room itself, yet the Shop is added only at the end
    // of this function. The content must not be furnished before then.
    Node& room = addFurnishedOnce(content, [](Node& empty) { furnishShop(empty, *empty.get<Shop>()); });
    // Takes the ribbon's place among its siblings, which puts the room before the ribbon and keeps
    // the ribbon on top.
    room.setSiblingIndex(content.find("Ribbon")->siblingIndex());
    return room.add<Shop>();
}

DialogLook shopLook(float restScale) {
    return {.name = "ShopDialog", .title = "Shop", .size = panelSize, .restScale = restScale, .at = panelPlace};
}
} // namespace

Shop& addShop(Menu& menu) {
    auto [dialog, content] = addDialog(menu.dialogs, shopLook(MainMenuUI::dialogOpening.rest));
    // The cross has to be there before withBackKey looks for "Close".
    addCross(content, calls(menu.ui, &MainMenuUI::clickOnCrossOfDialogues, Link(dialog)));
    Shop& shop = addShopTo(withBackKey(content));
    shop.levelManager = menu.levelManager;
    menu.ui.shop = dialog;
    menu.levelManager.features.selectShopTab = [&shop](ShopTab tab) { shop.clickOnEnableMode(tab); };
    // The name "Shop" matters: flights of boosts find this rosette by it.
    addRosette(addRewardPlace(menu), "Shop", "badges/stall", Colour::hex(0xffd23f), "Shop",
               calls(menu.ui, &MainMenuUI::clickOnAboutUsOrShop, Link(dialog)));
    return shop;
}

void addShopDialog(Node& parent, GameManager& game) {
    auto [dialog, content] = addDialog(parent, shopLook(1));
    addCross(content, calls(game, &GameManager::clickOnCrossButtonOfShop));
    // Set before the room is first furnished, since the choice of the opening tab depends on it.
    addShopTo(withBackKey(content)).gameManager = game;
    game.shopDialogue = dialog;
}

} // namespace saltmarrow
