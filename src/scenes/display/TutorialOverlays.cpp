/*
 * Builds the tutorial layer of the current level: hidden overlays that shade the canvas around one
 * thing on the counter, a bar that states the side rule, and a hand. addTutorial takes the counter
 * from the level record, looks up what to light by overlay number, and files the overlays under
 * the same numbers in Tutorial::bgsForTutorial. The counter must be fully laid out first, because
 * the things are looked up and their positions read once, while the overlays are built.
 */
#include "core/data/ItemsEconomy.h"
#include "core/kitchen/Tutorial.h"
#include "scenes/display/Display.h"
#include "serving/addons/AddOn.h"
#include "serving/addons/AddOnManager.h"
#include "serving/holders/Glass.h"
#include "serving/holders/GlassHolderManager.h"
#include "serving/plates/Plate.h"
#include "serving/plates/PlateManager.h"
#include "stations/machines/JugKinds.h"
#include "stations/machines/SoupButton.h"
#include "stations/stoves/CookingItem.h"
#include "stations/stoves/CookingItemManager.h"
#include "stations/stoves/Stove.h"
#include "stations/stoves/StoveManager.h"

namespace saltmarrow {

namespace {

/// The first of each kind of thing on the counter, which is the one that is open from the start; or none.
struct Firsts {
    // A reference, so a Firsts must not outlive the game it looks into.
    const GameManager& game;

    template <class List>
    static Node* first(const List& list) {
        // Null stands for a kind that this level lacks. The pointer is to the component's node and
        // not into the list, so it does not depend on how long the list lives.
        return list.empty() ? nullptr : &list.front()->node();
    }
    Node* stove(Food food) const { return first(game.stoveManager->stovesOf(food)); }
    Node* plate(PlateKind kind) const { return first(game.plateManager->platesOf(kind)); }
    Node* glass(JugKind kind) const { return first(game.glassHolderManager->glassesOf(kind)); }
    Node* soupPot() const { return first(scenes().findAll<SoupButton>(true)); }
    Node* source(Food food) const {
        // The first match in list order wins, so the order of cookingItems decides which source is
        // lit.
        for (const auto& item : game.cookingItemManager->cookingItems)
            if (item->kind == food) return &item->node();
        return nullptr;
    }
    Node* addOn(AddOnKind kind) const {
        for (const auto& item : game.addOnManager->addOns)
            if (item->rules.kind == kind) return &item->node();
        return nullptr;
    }
};

/// What each overlay of a counter lights up, by overlay number.
std::map<std::size_t, Node*> thingsToLight(Counter counter, const Firsts& the) {
    using enum AddOnKind;
    // The numbers are slots in bgsForTutorial, and they do not identify a thing without its
    // counter. Diner and Cafe share one run, 0 to 5 and 6 to 11, while Breakfast and Seafood share
    // another, 0 to 8 and 9 to 22. Slot 6, for one, is the coffee glass in the Cafe but the
    // pancake plate at Breakfast. Entries may be null.
    switch (counter) {
    case Counter::Diner:
        return {
            {0, the.game.plateManager->BunButton.get()}, {1, the.source(Food::Patty)},    {2, the.stove(Food::Patty)},
            {3, the.plate(PlateKind::PattyPlate)},       {4, the.glass(JugKind::Juicer)}, {5, the.addOn(AdOn2)}};
    case Counter::Cafe:
        return {{6, the.glass(JugKind::CoffeeJuicer)}, {7, the.stove(Food::Cakes)},
                {8, the.plate(PlateKind::CakePlate)},  {9, the.glass(JugKind::WafleJuicer)},
                {10, the.source(Food::Cakes)},         {11, the.addOn(CreamYellowAdOn)}};
    case Counter::Breakfast:
        return {{0, the.source(Food::Egg)},
                {1, the.stove(Food::Egg)},
                {2, the.plate(PlateKind::EggPlate)},
                {3, the.addOn(BreadAdOn)},
                {4, the.source(Food::PanCake)},
                {5, the.stove(Food::PanCake)},
                {6, the.plate(PlateKind::PanCakePlate)},
                {7, the.glass(JugKind::BreakFastJuicer)},
                {8, the.glass(JugKind::BreakFastCoffee)}};
    case Counter::Seafood:
        return {{9, the.source(Food::Ghinga)},
                {10, the.source(Food::FishChinese)},
                {11, the.addOn(FishSaladAdOn)},
                {12, the.addOn(GhingaSaladAdOn)},
                {13, the.addOn(GhinghaOrangesAdOn)},
                {14, the.soupPot()},
                {15, the.glass(JugKind::LemonDrinkJuicer)},
                {16, the.plate(PlateKind::GhinghaPlate)},
                {17, the.plate(PlateKind::FishChinesePlate)},
                {18, the.addOn(FishKatchupAdOn)},
                {19, the.addOn(FishMusterdAdOn)},
                {20, the.stove(Food::Ghinga)},
                {21, the.stove(Food::FishChinese)},
                {22, the.glass(JugKind::SoupBreakFastJuicer)}};
    default: return {};
    }
}

/// What takes no taps until its step has run, by object number. It is only ever something whose step is sure to come:
/// the later links of the first burger and of the first egg.
Links<Node> thingsToHoldBack(Counter counter, const Firsts& the) {
    // The place in the list is the object number, so the empty entries keep the later ones in
    // position. These numbers are not the overlay numbers: the bread is object 2 here but overlay
    // 3 above.
    if (counter == Counter::Diner) return {{}, the.source(Food::Patty), {}, the.plate(PlateKind::PattyPlate)};
    if (counter == Counter::Breakfast) return {the.source(Food::Egg), {}, the.addOn(AddOnKind::BreadAdOn)};
    return {};
}

/// Shades the whole canvas but a soft circle around the origin of `overlay`.
void addShade(Node& overlay) {
    constexpr Colour shade = Colour::hex(0x1d1230, 0.36F);
    constexpr float hole = 380, reach = 2000;
    kit::addPanel(overlay, "hud/spotlight", {}, {hole, hole}).image().colour = shade;
    for (float side : {-1.F, 1.F}) {
        // The middle of a side panel is (380 + 2000) / 2 = 1190 away, so it runs from 190, the
        // edge of the hole, to 2190. The side panels take the full height and the upper and lower
        // ones just the width of the hole. None overlap, since the shade is translucent and would
        // show darker where two met. The reach must exceed the canvas's longer side, as the hole
        // may lie at its edge.
        const float middle = side * (hole + reach) / 2;
        kit::addPanel(overlay, {}, {middle, 0}, {reach, 2 * reach}).image().colour = shade;
        kit::addPanel(overlay, {}, {0, middle}, {hole, reach}).image().colour = shade;
    }
}

Node& addOverlay(Node& parent, const Node& thing) {
    // Aims at the middle of the tap area where there is one, since a node's origin may lie
    // elsewhere. The result is in world space but is used as a place within `parent`, so the
    // parent has to sit unmoved and unscaled at the world's origin.
    const Vec2 at = thing.tapArea ? thing.worldTransform()(thing.tapArea->centre()) : thing.worldPosition();
    Node& overlay = parent.addChild("TutorialOverlay", at).hide();
    overlay.add<Animation>([](Tween& appear) { appear.opacity(0, 0).opacity(1, 0.25F); }, true);
    addShade(overlay);
    kit::addPulse(overlay.addImage("hud/ring"), 1.1F);

    constexpr Vec2 signSize{310, 104};
    // Keeps the sign at least 12 inside the canvas's sides. The clamp works in canvas x, and
    // subtracting at.x brings the result back to the overlay's space. If the canvas ended at 960,
    // farthest would be 793, and a thing at 900 would get its sign at -107.
    const float farthest = canvasRect.max.x - signSize.x / 2 - 12;
    Node& sign = kit::addPanel(overlay, "ui/card", {std::clamp(at.x, -farthest, farthest) - at.x, 186}, signSize);
    kit::addValue(sign, "Prompt", {0, 7}, kit::body({270, 70}, 42));

    // Near an edge the hand comes in from the other side.
    Node& arm = overlay.addChild("Arm");
    const bool isLow = at.y < canvasRect.min.y + 170;
    arm.scale.x = at.x > canvasRect.max.x - 200 ? -1 : 1;
    // The turn takes the sign of the mirroring, 62 or -62, so that a mirrored hand tilts as the
    // reflection of a plain one.
    arm.rotation = isLow ? 62 * arm.scale.x : 0;
    kit::addPointingHand(arm, {22, -30});
    return overlay;
}

void addSideRuleBar(Tutorial& tutorial) {
    Node& bar = kit::addPanel(tutorial.node(), "ui/card", {0, 14}, {1160, 136}, "SideRuleBar").hide();
    bar.add<Animation>([](Tween& pop) { pop.scale(0.6F, 0).scale(1, 0.4F, Ease::OutBack); }, true);
    const auto rule = static_cast<std::size_t>(ItemsEconomy::level().sideTarget);
    // The side target's value is the index of its icon, so sideRuleIcons has to keep the order of
    // that enum.
    kit::addPulse(bar.addImage(sideRuleIcons().at(rule), {-506, 8}));
    tutorial.dialogueBar = bar;
    tutorial.textOfCharecter = kit::addValue(bar, "Rule", {0, 8}, kit::body({860, 90}, 44));
    // kit::calls copies its arguments at once, so dialogueBar must be assigned before this button
    // is made; otherwise the click would pass on the earlier value.
    kit::addRoundButton(bar, "GotIt", "ui/arrow", kit::Tone::Green, {506, 5},
                        kit::calls(tutorial, &Tutorial::clickOnOnButton, tutorial.dialogueBar));
}

} // namespace

void addTutorial(Node& parent, GameManager& game) {
    const LevelRecord& level = ItemsEconomy::level();
    auto& tutorial = parent.addChild("Tutorial").add<Tutorial>();
    tutorial.gameManager = game;
    tutorial.counter = level.counter();

    const Firsts firsts{game};
    // Things the level lacks get no overlay and leave their slot as it was. The slots must exist
    // already, as `at` does not add any.
    for (const auto& [number, thing] : thingsToLight(tutorial.counter, firsts))
        if (thing) tutorial.bgsForTutorial.at(number) = addOverlay(tutorial.node(), *thing);
    // A buffet level holds nothing back, though its overlays are still built.
    if (!isBuffetLevel(level.levelNumber)) game.objectsForTutorial = thingsToHoldBack(tutorial.counter, firsts);
    addSideRuleBar(tutorial);
    tutorial.hand = tutorial.node().addImage("ui/hand").hide();
}

} // namespace saltmarrow
