/*
 * Builds the scrolling rack of upgrades for one world, with a cabinet for each of its counters.
 * addRack adds up the cabinet widths, makes the scroll view and calls addCabinet, which draws the
 * niches, shelves, frame and sign and then calls addCard for each upgrade. Cards and cabinets are
 * registered with the UpgradeItemsManager, whose upgradeItems must be filled beforehand, because
 * each card looks up its index there.
 */
#include "scenes/upgrades/UpgradeScenes.h"

#include "scenes/menu/Menu.h"
#include "scenes/upgrades/UpgradeLooks.h"
#include "upgrades/UpgradeCard.h"
#include "upgrades/UpgradeItemsManager.h"

#include <algorithm>

namespace saltmarrow {

using namespace kit;

namespace {

// Cabinets keep this height and grow sideways, so columnsOf derives the columns from it.
constexpr int shelfCount = 3;
/// The place of one item, with the edge of the shelf that it stands on.
constexpr Vec2 slot{262, 278};
/// Within a slot: where things stand, and the middle of the shelf's front edge.
constexpr float standY = -68, edgeY = -106;
// The room for a stage picture. Centred at x = 14 it begins at 14 - 95 = -81, just clear of the
// stars, which end at -106 + 16 = -90.
constexpr Vec2 pictureBox{190, 150};
constexpr float frame = 34, cabinetGap = 70;
constexpr float windowHeight = 950, shelvesY = -15;

// The title is both the sign's text and the cabinet's node name; the paint colours the niches.
struct CabinetLook {
    const char* title;
    Colour paint;
};

/// In the order of Counter.
constexpr CabinetLook cabinetLooks[counterCount] = {
    {"Diner", Colour::hex(0xc9f2e4)},      {"Café", Colour::hex(0xffdfe4)},         {"Grill", Colour::hex(0xffe3b8)},
    {"Breakfast", Colour::hex(0xfff3bd)},  {"Street stall", Colour::hex(0xffd9bf)}, {"Seafood", Colour::hex(0xcfe9ff)},
    {"Sweet shop", Colour::hex(0xf6d9ff)}, {"Shawarma", Colour::hex(0xdcdcff)}};

// Divides by the shelves and rounds up: 7 upgrades give (7 + 2) / 3 = 3 columns, and 6 give 8 / 3
// = 2.
int columnsOf(Counter counter) {
    return (static_cast<int>(upgradesOf(counter).size()) + shelfCount - 1) / shelfCount;
}

// Slots plus a frame on both sides: 3 columns take 3 * 262 + 2 * 34 = 854.
float widthOf(Counter counter) {
    return slot.x * columnsOf(counter) + 2 * frame;
}

void addStars(UpgradeCard& card, int count) {
    for (int star = 0; star < count; ++star) {
        Node& place = addIcon(card.node(), "ui/star-empty", {-106, standY + 26 + 33 * star}, 32, "Star");
        // The card keeps just the gold star, which lies on the empty one, so hiding it uncovers
        // the empty star.
        card.stars.emplace_back(addIcon(place, "ui/star", {}, 36));
    }
}

UpgradeCard& addCard(Node& cabinet, UpgradeItemsManager& manager, const UpgradeKind& kind, Vec2 at) {
    const UpgradeLook& look = lookOfUpgrade(kind.name);
    // Slightly smaller than the slot, so the tap areas of neighbours do not touch.
    Node& node = cabinet.addChild(kind.name, at).setTapArea(slot - Vec2{8, 8});
    auto& card = node.add<UpgradeCard>();
    card.upgradeItemsManager = manager;
    // Compares addresses, not names: the kind must be the very object that the manager's items
    // refer to, as a copy would not match.
    const auto isThisKind = [&](const UpgradeItems& item) { return &item.kind == &kind; };
    // The place in upgradeItems, which need not be the card's place in manager.cards. A kind that
    // is not found would get the size of the list, one past its last index.
    card.index = std::ranges::find_if(manager.upgradeItems, isThisKind) - manager.upgradeItems.begin();
    card.title = look.title;
    card.quantityCaption = look.counts;
    card.advantageCaption = look.gains;
    // Holding the look by reference is sound because lookOfUpgrade returns an entry of a table
    // that lasts as long as the program.
    card.drawStage = [&look](Node& holder, int stage) { addStagePicture(holder, look, stage, pictureBox); };
    node.add<Button>(calls(card, &UpgradeCard::clickOnUpgrade));

    addText(node, look.title, {0, 108}, body({slot.x - 22, 58}, 26));
    // An empty holder for drawStage to fill. The jump animates the holder, so it does not depend
    // on which stage is drawn inside.
    card.picture = node.addChild("Picture", {14, standY - 8});
    card.celebration = card.picture->add<Animation>(
        [](Tween& jump) { jump.wait(0.25F).scale(1.35F, 0.18F).scale(1, 0.7F, Ease::OutElastic); });
    card.boxImage = node.addImage("rack/crate", {14, standY}, "Crate");
    // The first stage earns no star: an upgrade with 3 stages has 2.
    addStars(card, kind.lastStage() - 1);

    card.coinsInfoText = addPriceTag(node, "ui/coin", {0, edgeY}, 226);
    card.priceInfo = card.coinsInfoText->node().parent();
    card.finishUpgradeImage = node.addImage("rack/finished", {0, edgeY}, "Finished");
    addText(*card.finishUpgradeImage, "Max", {22, 2}, bold({110, 44}, 32));
    card.recommendationMark = addPulse(node.addImage("rack/recommended", {98, edgeY + 46}, "Recommended"), 1.18F);
    card.starsParticle = addConfettiBurst(node, {0, standY + 40}).setScale(0.45F).hide();
    manager.cards.emplace_back(card);
    return card;
}

void addCabinet(Node& parent, UpgradeItemsManager& manager, Counter counter, float x) {
    const CabinetLook& look = cabinetLooks[static_cast<int>(counter)];
    const int columns = columnsOf(counter);
    const Vec2 inside{slot.x * columns, slot.y * shelfCount};
    Node& cabinet = parent.addChild(look.title, {x, shelvesY});
    manager.cabinets[static_cast<int>(counter)] = cabinet;

    // Counts shelves from the top and columns from the left, about the cabinet's centre. With 3
    // columns, shelf 0 and column 0 give (-1, 1) * slot = (-262, 278).
    const auto middleOf = [&](int shelf, int column) {
        return Vec2{column - (columns - 1) / 2.F, (shelfCount - 1) / 2.F - shelf} * slot;
    };
    // Every slot gets a niche, even one that no upgrade fills. The parts go from back to front, so
    // the cards come last.
    for (int place = 0; place < shelfCount * columns; ++place)
        cabinet.addImage("rack/niche", middleOf(place / columns, place % columns)).image().colour = look.paint;
    for (int shelf = 0; shelf < shelfCount; ++shelf)
        addPanel(cabinet, "rack/shelf", {0, middleOf(shelf, 0).y + edgeY + 16}, {inside.x + 8, 100});
    addPanel(cabinet, "rack/frame", {}, inside + Vec2{2 * frame + 24, 2 * frame + 24});
    Node& sign = addPanel(cabinet, "rack/sign", {0, inside.y / 2 + 30}, {440, 84});
    addText(sign, look.title, {0, 3}, bold({360, 54}, 40, palette::cream));

    int place = 0;
    for (const UpgradeKind& kind : upgradesOf(counter)) {
        addCard(cabinet, manager, kind, middleOf(place / columns, place % columns));
        ++place;
    }
    // Upgrades fill the slots in order, so if any is left over, the last one is free for the
    // plant.
    if (place < shelfCount * columns)
        cabinet.addImage("rack/plant", middleOf(shelfCount - 1, columns - 1) + Vec2{0, standY});
}

/// A hand on the item's picture, and a bubble over the pictures beside it, where it hides no name and no price.
Node& addBuyHint(Node& rack, const char* name, const char* item, std::string_view key) {
    constexpr float bubbleWidth = 640, bubbleY = 12;
    // The item must be on this rack, as the result is dereferenced at once.
    const Node& card = *rack.find(item);
    // A sibling of the cards, added after them so that it is drawn above its neighbours.
    Node& hint = card.parent()->addChild(name, card.position).hide();
    // The left edge falls 131 + 20 = 151 right of the card's centre, just past its slot. The
    // bubble itself is shown now, so that revealing the hint is enough.
    addHint(hint, "Bubble", key, {slot.x / 2 + 20 + bubbleWidth / 2, bubbleY}, bubbleWidth).node().parent()->show();
    addPointingHand(hint.addChild("Hand", {20, 50}).setScale(0.8F), {});
    return hint;
}

} // namespace

Node& addRack(Node& parent, UpgradeItemsManager& manager, int world) {
    const std::vector<Counter> counters = countersOfWorld(world);
    // Starts with one gap and adds another after each cabinet, which leaves a gap at both ends.
    float width = cabinetGap;
    for (const Counter counter : counters) width += widthOf(counter) + cabinetGap;

    Node& rack = parent.addChild(fmt::format("Rack {}", world));
    const Vec2 window{canvasSize.x, windowHeight};
    // This offset puts the window's lower edge on the canvas's lower edge. The content is at least
    // as wide as the window, so a short rack stays centred.
    const auto& view = ScrollView::addTo(rack.addChild("Window", {0, (windowHeight - canvasSize.y) / 2}), window,
                                         Rect::centred({std::max(width, window.x), window.y}));
    // Tracks the left edge of the next cabinet, while addCabinet wants its centre; hence the half
    // width.
    for (float left = cabinetGap - width / 2; const Counter counter : counters) {
        addCabinet(*view.content, manager, counter, left + widthOf(counter) / 2);
        left += widthOf(counter) + cabinetGap;
    }
    addRibbon(rack, nameOfWorld(world), {0, 464}, 620).node().parent()->setScale(0.86F);

    // The hints point at items of world 1 and are looked up by name, so the cabinets must be
    // standing already.
    if (world == 1) {
        manager.BuyStoveItemTutorial =
            addBuyHint(rack, "StoveHint", "SteakStoveUpgrade", "Tap the grill to cook two patties at once!");
        manager.BuyPlateItemTutorial = addBuyHint(rack, "PlateHint", "PlatesUpgrade", "Now get a second plate!");
    }
    return rack;
}

} // namespace saltmarrow
