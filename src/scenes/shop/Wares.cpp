/*
 * Holds the look of goods and packs and the parts from which shops, offers and sheets are put
 * together. Two tables give icons, names, vessels and tints, and the builders take their pictures
 * from them. Dialogs are filled late, through a component that runs a furnisher when its room is
 * enabled. addBundle joins most of the parts: a tinted stage with the treasure on one side, tiles
 * for the contents on the other.
 */
#include "scenes/shop/Wares.h"

#include "core/screens/BackKeyButton.h"

namespace saltmarrow {

using namespace kit;

namespace {
// Fills its node on enabling, so a dialog that is never opened costs no pictures. Whatever the
// furnisher captures by reference must live as long as this component.
class Furnishing : public Component {
public:
    Furnishing(Furnisher furnisher, bool eachTime) : furnish(std::move(furnisher)), again(eachTime) {}

    void onEnable() override {
        // Having children counts as furnished. A child put into the room from elsewhere before the
        // first enabling would keep the furnisher from ever running.
        if (node().childCount() > 0 && !again) return;
        // Clears the last furnishing for rooms that are filled each time; links into it do not
        // survive this.
        node().destroyChildren();
        furnish(node());
    }

private:
    Furnisher furnish;
    bool again;
};

struct GoodLook {
    const char *icon, *name;
};

const GoodLook& lookOf(Good good) {
    // Indexed by the value of Good, without a check, so the rows must stay in the order of that
    // enum and a new good needs a row here.
    static constexpr std::array<GoodLook, 7> looks{{{"ui/coin", "Coins"},
                                                    {"ui/gem", "Gems"},
                                                    {"ui/ticket", "Tickets"},
                                                    {"ui/boost-no-burn", "No burn"},
                                                    {"ui/boost-happy", "Happy guests"},
                                                    {"ui/boost-instant", "Instant cook"},
                                                    {"ui/boost-double-coins", "Double coins"}}};
    return looks[static_cast<std::size_t>(good)];
}

constexpr Colour sea = Colour::hex(0x6fd0f7), mint = Colour::hex(0x74e0c4), lilac = Colour::hex(0xd9a8ff),
                 coral = Colour::hex(0xff9d86), lime = Colour::hex(0xb4e86a), honey = Colour::hex(0xffdf7a),
                 dusk = Colour::hex(0x8f7be0);

struct PackLook {
    std::string_view sku;
    /// Or the whole picture, for a pack too small to need one.
    std::string_view vessel;
    Colour tint;
};

const PackLook& lookOf(const Pack& pack) {
    // clang-format off
    static constexpr PackLook looks[] = {
        {"coinPackOf300", "few-coins", sea}, {"coinPackOf500", "more-coins", sea}, {"coinPackOf1000", "sack", sea},
        {"coinPackOf3000", "pot", mint},     {"coinPackOf5000", "crate", mint},    {"coinPackOf10000", "chest", dusk},
        {"gemsPackOf100", "few-gems", honey}, {"gemsPackOf500", "sack", honey},    {"gemsPackOf1000", "pail", honey},
        {"gemsPackOf2000", "clam", mint},    {"gemsPackOf5000", "chest", sea},
        {"offerPack1", "pail", honey},       {"offerPack2", "clam", sea},          {"offerPack3", "basket", lime},
        {"offerPack4", "pot", mint},         {"offerPack5", "crate", sea},         {"offerPack6", "chest", dusk},
        {"StarterPack", "sack", lime},       {"InventerPack", "pot", sea},         {"IconicPack", "clam", dusk},
        {"LightPack", "pail", coral},        {"ExcelPack", "crate", lilac},        {"SingularPack", "basket", mint},
        {"IdealPack", "boat", honey},        {"FortunePack", "chest", coral},
        {"subSciptionOffer", "crate", mint}, {"subSciptionMegaOffer", "boat", sea}, {"remoteOffer", "bag", coral},
        {"BuffetSystemTickets", "basket", honey}};
    // clang-format on
    const auto look = std::ranges::find(looks, pack.sku, &PackLook::sku);
    // A pack added to the catalogue without a row above fails here as soon as its tint or picture
    // is asked for, rather than showing a blank.
    if (look == std::end(looks)) throw Error("The pack {} has no picture", pack.sku);
    return *look;
}

// Straw fills the vessel of a pack that has neither coins nor gems.
Sprite heapOf(const Pack& pack) {
    if (pack.coins > 0) return pack.gems > 0 ? "hoard/heap-both" : "hoard/heap-coins";
    return pack.gems > 0 ? "hoard/heap-gems" : "hoard/heap-straw";
}

Sprite largeIconOf(Good good) {
    // Works on the icon's path, so "ui/gem" becomes "ui/gem-big"; a good needs both pictures.
    return fmt::format("{}-big", lookOf(good).icon);
}

/// Boosts stand in an arch, behind the treasure if there is any.
void addBoostArch(Node& hoard, float height) {
    // The outer two go in first and the inner two overlap them. For index 0 the offset is -1.5, so
    // it stands at x = -126, 54 below the given height and turned by 18; index 1 stands at x =
    // -42, only 6 below and turned by 6.
    for (const std::size_t index : {0U, 3U, 1U, 2U}) {
        const float across = static_cast<float>(index) - 1.5F;
        addIcon(hoard, largeIconOf(boostGoods[index]), {across * 84, height - across * across * 24}, 116).rotation =
            -12 * across;
    }
}

void addContents(Node& content, const Pack& pack) {
    constexpr Vec2 middle{280, 60}, room{560, 420}, gap{12, 12};
    const std::vector<Prize> prizes = pack.contents();
    const int count = static_cast<int>(prizes.size());
    // Up to three prizes share one row and more are split over two, rounding the columns up: five
    // prizes give three columns.
    const int rows = count > 3 ? 2 : 1, columns = (count + rows - 1) / rows;
    const Vec2 cell{room.x / static_cast<float>(columns),
                    rows > 1 ? room.y / 2 : room.x / static_cast<float>(columns) + 100};
    // The picture is square and takes the tighter side, after leaving 56 across and 96 down for
    // margins and the amount.
    const float side = std::min(cell.x - 56, cell.y - 96);
    for (int index = 0; const Prize prize : prizes) {
        // A last row that is not full is centred by its own count. Of five prizes the second row
        // holds two, at -0.5 and 0.5 of a cell. Both values are worked out before index is raised
        // in the next line.
        const int row = index / columns, inRow = std::min(columns, count - row * columns);
        const Vec2 place{index++ % columns - (inRow - 1) / 2.0, (rows - 1) / 2.0 - row};
        Node& tile = addPanel(content, "ui/inset", middle + place * cell, cell - gap, std::string(nameOf(prize.good)));
        addIcon(tile, largeIconOf(prize.good), {0, 30}, side);
        addValue(tile, "Amount", {0, -side / 2 - 2}, body({cell.x - 36, 60}, rows > 1 ? 46 : 58),
                 fmt::format("x{}", prize.amount));
    }
}
} // namespace

Node& addFurnishedOnce(Node& parent, Furnisher furnish) {
    return parent.addChild("Room").add<Furnishing>(std::move(furnish), false).node();
}

Node& addFurnishedEachTime(Node& parent, Furnisher furnish) {
    return parent.addChild("Room").add<Furnishing>(std::move(furnish), true).node();
}

Node& withBackKey(Node& content) {
    // The content must already have its "Close" button, as the component is added to that child.
    content.find("Close")->add<BackKeyButton>();
    return content;
}

Sprite iconOf(Good good) {
    return lookOf(good).icon;
}

std::string_view nameOf(Good good) {
    return lookOf(good).name;
}

std::string amountOf(Prize prize) {
    const bool isCurrency = prize.good == Good::Coins || prize.good == Good::Gems;
    // Coins and gems show the bare number, as in "300"; other goods are counted, as in "x3".
    return fmt::format("{}{}", isCurrency ? "" : "x", prize.amount);
}

Node& addPrizePicture(Node& parent, Prize prize, Vec2 at, float side) {
    constexpr int manyCoins = 500, manyGems = 30;
    // A single coin falls through to the plain icon at the end; 2 to 499 show a few coins, and 500
    // or more a bigger heap. Gems change from icon to heap at 30.
    if (prize.good == Good::Coins && prize.amount > 1)
        return addIcon(parent, prize.amount < manyCoins ? "hoard/few-coins" : "hoard/more-coins", at, side * 1.2F);
    if (prize.good == Good::Gems && prize.amount >= manyGems) return addIcon(parent, "hoard/few-gems", at, side * 1.3F);
    return addIcon(parent, largeIconOf(prize.good), at, side * 0.9F);
}

Node& addHoard(Node& parent, const Pack& pack, Vec2 at, float scale) {
    Node& hoard = parent.addChild("Hoard", at).setScale(scale);
    const std::string vessel = fmt::format("hoard/{}", lookOf(pack).vessel);
    // A vessel with one whole picture needs no layers, and so shows neither heap, boosts nor
    // tickets. Any other must come as a "-back" and a "-front" picture.
    if (Sprite::exists(vessel)) {
        hoard.addImage(vessel, {0, 40});
        return hoard;
    }
    const bool hasTreasure = pack.coins > 0 || pack.gems > 0;
    hoard.addImage(vessel + "-back");
    // Children are added from back to front. Beside treasure the arch stands high at 138 and goes
    // in before the heap, which covers its foot; without treasure it comes after the straw, lower
    // at 76.
    if (pack.boosts > 0 && hasTreasure) addBoostArch(hoard, 138);
    hoard.addImage(heapOf(pack), {0, -4});
    if (pack.boosts > 0 && !hasTreasure) addBoostArch(hoard, 76);
    if (pack.tickets > 0)
        for (const float side : {-1.F, 1.F})
            addIcon(hoard, "ui/ticket-big", {side * 72, 22}, 150).rotation = side * -30;
    // Added last, so that the heap, boosts and tickets seem to lie inside the vessel.
    hoard.addImage(vessel + "-front");
    return hoard;
}

Colour tintOf(const Pack& pack) {
    return lookOf(pack).tint;
}

Node& addStage(Node& parent, Colour tint, Vec2 at, Vec2 size) {
    Node& stage = addPanel(parent, "shop/stage", at, size, "Stage");
    stage.image().colour = tint;
    addPanel(stage, "ui/glow", {}, size).image().colour = palette::white.withAlpha(0.7F);
    return stage;
}

Node& addBob(Node& node, float height) {
    auto& bob = node.add<Animation>(
        [height](Tween& rise) {
            // The ping-pong loop brings the node back down, so it sways between its place and the
            // given height, 1.2 seconds each way.
            rise.moveBy({0, height}, 1.2F, Ease::InOutSine).loop(Loop::PingPong);
        },
        true);
    bob.restoresPosition = true;
    return node;
}

void addBundle(Node& content, const Pack& pack) {
    constexpr Vec2 size{540, 570};
    Node& stage = addStage(content, tintOf(pack), {bundleClockPlace.x, -20}, size);
    // The rays reach beyond the stage, so they are cut off at its edges. The contents below are
    // added to the content instead, clear of this clip.
    stage.clip = Rect::centred(size);
    addRays(stage, {0, 40}, 700);
    addBob(addHoard(stage, pack, {0, -10}, 1.14F));
    addSparkles(stage, {0, 60}, {440, 360});
    addContents(content, pack);
}

Button& addBuyButton(Node& content, const Pack& pack, Action onClick, Vec2 at, float width) {
    Button& button =
        addButton(content, {.name = "Buy", .tone = Tone::Gold, .at = at, .width = width}, std::move(onClick));
    Label& price = labelOf(button);
    price.text = pack.price();
    price.fontSize = 56;
    return button;
}

Node& addClockPlate(Node& parent, Vec2 at) {
    Node& plate = addPanel(parent, "ui/pill-dark", at, {340, 76}, "Clock");
    addIcon(plate, "ui/clock", {-146, 4}, 92);
    // The plate is returned so that callers can lay their own time labels on it.
    return plate;
}

} // namespace saltmarrow
