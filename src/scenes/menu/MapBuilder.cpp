/*
 * Builds the scrolling map out of MapPlan: restaurants, level stones, bonus buttons, the buffet
 * pavilion and the signpost at the end of the road. addMap walks the worlds, their stretches and
 * their stones in plan order, and running counters turn that walk into positions and level
 * numbers. The helpers hang their nodes on shared layers and register stones, plots, badges and
 * locks with LevelManager, so the order of the walk is also the order of its lists.
 */
#include "scenes/menu/Menu.h"

#include "core/map/Level.h"
#include "core/map/LevelManager.h"
#include "meta/menu/SmallComponents.h"
#include "scenes/menu/MapPlan.h"
#include "scenes/menu/Scenery.h"

namespace saltmarrow {

using namespace kit;

namespace {
// The layers share one origin, so a stone and its number can be placed with the same `at`.
struct RoadLayers {
    Node& places;
    Node& stones;
    /// Apart from their stones, so that all the stones are drawn in one batch and all the numbers in another.
    Node& numbers;
    Node& highlight;
};

// Stays hidden itself; the stones share this one node as their highlightTemplate.
Node& addHighlight(Node& parent) {
    Node& highlight = parent.addChild("Highlight").hide();
    addPulse(highlight.addImage("map/ring", {0, -8}), 1.12F);
    addSparkles(highlight, {}, {220, 180});
    addBobbing(highlight.addImage("map/pin", {0, 40}));
    return highlight;
}

// Hangs the star count under a stone and hands its label and its hidden tick to the stone. Stones
// without a sign get neither keyStatus nor nextKeyDoor here.
void addStarGate(LevelStone& stone) {
    Node& sign = addPanel(stone.node(), "ui/pill-dark", {0, -78}, {196, 58}, "StarsNeeded");
    addIcon(sign, "ui/star", {-76, 2}, 50);
    stone.keyStatus = addValue(sign, "Count", {16, 0}, {26, {132, 36}, palette::cream});
    stone.nextKeyDoor = {addIcon(sign, "ui/tick", {96, 18}, 40).hide()};
}

void addStone(Menu& menu, const RoadLayers& road, int number, Vec2 at) {
    const MapPlan& plan = MapPlan::shipped();
    Node& node = road.stones.addChild(fmt::format("Level {}", number), at).setTapArea({136, 124}, {0, -8});
    auto& stone = node.add<LevelStone>();
    // requiredKeys is set on each stone of a run of levels, while the sign below goes to the first
    // of the run. leadToLevel also adds the Button whose face is set further down, so it has to
    // come first.
    menu.leadToLevel(node, stone, number).requiredKeys = plan.starsNeededBy(number);
    stone.lockImage = "map/stone-locked";
    stone.unlockLevelStone = "map/stone-open";
    stone.completeLevelStone = "map/stone-played";
    stone.highlightTemplate = road.highlight;
    stone.selfImage = node.addImage(stone.lockImage, {}, "Face").image();
    node.get<Button>()->face = stone.selfImage->node();
    // From 100 on the third digit needs room, so the size drops from 50 to 42 in the same box.
    stone.text = addValue(road.numbers, "Number", at + Vec2{0, 2}, bold({100, 64}, number < 100 ? 50 : 42));
    stone.text->outlineColour = Colour::hex(0x7d777d);

    stone.starParent = node.addImage("map/star-rack", {0, -66}, "Stars");
    for (const Vec2 place : {Vec2{-38, 7}, Vec2{0, -1}, Vec2{38, 7}}) addIcon(*stone.starParent, "ui/star", place, 44);
    if (plan.starsNeededFromLevel.contains(number)) addStarGate(stone);
    if (const auto badge = plan.badges.find(number); badge != plan.badges.end()) {
        // It keeps clear of the sign under the next stone.
        const float side = plan.starsNeededFromLevel.contains(number + 1) ? -1 : 1;
        menu.levelManager.unlockedItemList.push_back(
            {number, node.addImage("map/badge-" + badge->second, {side * 62, 66}, "Badge").setScale(0.92F)});
    }
    // The key goes on the last stone of a world: if level 40 closed world 1, stone 40 would get
    // it. Both move positions are relative to the stone, one high above it and one where the key
    // rests.
    if (worldOfLevel(number + 1) != worldOfLevel(number)) {
        stone.keyObject = addIcon(node, "ui/key", {-56, 44}, 64, "Key");
        stone.keyMovePosition = {Vec2{-56, 900}, stone.keyObject->position};
    }
    menu.levelManager.level.emplace_back(stone);
}

void addBuilding(Menu& menu, Node& parent, int world, Vec2 at) {
    Node& plot = parent.addChild(fmt::format("Restaurant {}", world), at).setTapArea({400, 330}, {0, 175});
    plot.add<Button>(calls(menu.levelManager, &LevelManager::ShowUnlockResturentPopupMachineUnderConstruction, world))
        .pressedScale = 0.98F;
    Node& restaurant = addRestaurant(plot, world, {});
    // World 1 has its restaurant from the start and gets no entry in `buildings`. That list
    // therefore begins with world 2, and world 3 is at index 1.
    if (world == 1) return;

    Node& site = plot.addImage("restaurants/site", {}, "Site");
    addIcon(site, "ui/star", {-70, 84}, 62);
    Label& stars = addValue(site, "StarCount", {44, 82}, body({160, 50}, 36));
    // The plot starts with the site in view and both the restaurant and the confetti hidden.
    menu.levelManager.buildings.push_back({site, restaurant.hide(), stars, addConfettiBurst(plot, {0, 200}).hide()});
}

// Replays a level that also has a stone, told apart by isBonusLevel. The world of that level picks
// the name and the picture. The button is not put in levelManager.level; its lock goes to
// bonusLocks instead.
void addBonusButton(Menu& menu, Node& parent, int replayedLevel, Vec2 at) {
    const int number = worldOfLevel(replayedLevel);
    Node& button = parent.addChild(fmt::format("Bonus {}", number), at).setTapArea({160, 170}, {0, -10});
    button.addImage("ui/round-gold").setScale(1.3F);
    addIcon(button, fmt::format("map/bonus{}", number), {0, 12}, 124);
    addText(addPanel(button, "map/strip", {0, -70}, {168, 48}), "Bonus", {}, bold({148, 38}, 28));
    menu.levelManager.bonusLocks.push_back({replayedLevel, addIcon(button, "ui/lock", {58, 48}, 62, "Lock")});
    menu.leadToLevel(button, button.add<Level>(), replayedLevel).isBonusLevel = true;
}

void addPavilion(Menu& menu, Node& parent) {
    Node& pavilion = parent.addImage("restaurants/pavilion", {90, 192}, "Pavilion").setScale(0.86F);
    pavilion.setTapArea({300, 200}, {0, 120}).add<Button>(menu.shows(Popup::Buffet)).pressedScale = 0.98F;
}

void addSignpost(Menu& menu, Node& parent, Vec2 at) {
    Node& post = parent.addImage("restaurants/signpost", at, "ComingUp").setTapArea({290, 130}, {0, 120});
    auto& things = post.add<ComingUpThings>();
    Node& words = addText(post, "Coming soon", {-8, 124}, body({240, 84}, 34)).node();
    things.animatorToOFF = addPulse(words).get<Animation>();
    post.add<Button>(calls(things, &ComingUpThings::tapOnOpenPage));

    // This dialog is made without Menu::addPopup, so MapPopups has no entry for it, and opening
    // and closing go through ComingUpThings.
    auto [page, content] =
        addDialog(menu.dialogs, {.name = "ComingUpPage",
                                 .title = "Coming soon",
                                 .size = {960, 720},
                                 .onClose = calls(things, &ComingUpThings::clickOnCrossButtonOfPage)});
    things.pageToOpen = page;
    addIcon(content.addImage("restaurants/site", {0, -110}).setScale(0.95F), "ui/heart", {10, 82}, 64);
    addText(content, "The road ends here for now. Thank you for cooking with us!", {0, -225}, body({800, 130}));
}
} // namespace

void addMap(Menu& menu) {
    ScrollView& view = addScenery(menu.map);
    menu.levelManager.scrolView = view;
    Node& content = *view.content;
    // Braced initialisers run from left to right, which fixes the order of the children: places,
    // stones, numbers, highlight.
    const RoadLayers road{content.addChild("Places"), content.addChild("Stones"), content.addChild("Numbers"),
                          addHighlight(content)};

    int stretch = 0, world = 0, number = 0;
    for (const MapPlan::Land& land : MapPlan::shipped().worlds) {
        addBuilding(menu, road.places, ++world, stretchCentre(stretch) + land.restaurant);
        for (std::size_t i = 0; i < land.stretches.size(); ++i, ++stretch) {
            std::vector<Vec2> stones = land.stones;
            // Odd stretches of a world are mirrored. Negating x alone would number the stones from
            // right to left, so the order is reversed too: x of -800, 0, 300 becomes -300, 0, 800.
            // `i` restarts with each world, so its first stretch is as planned.
            if (i % 2 == 1) {
                std::ranges::reverse(stones);
                for (Vec2& stone : stones) stone.x = -stone.x;
            }
            for (const Vec2 stone : stones) addStone(menu, road, ++number, stretchCentre(stretch) + stone);
        }
    }
    addPavilion(menu, road.places);
    // With ten levels to a stretch, level 10 ends stretch 0 and level 40 ends stretch 3, which is
    // why these centres go with these levels.
    addBonusButton(menu, road.places, 10, stretchCentre(0) + Vec2{430, -50});
    addBonusButton(menu, road.places, 40, stretchCentre(3) + Vec2{540, -50});
    // After the loop `stretch` equals the number of stretches, so this is the centre of the slot
    // just past the last one, and -800 moves the post back towards the road.
    addSignpost(menu, road.places, stretchCentre(stretch) + Vec2{-800, -20});
}

} // namespace saltmarrow
