/*
 * Builds the two dialogs that come before a level: the target screen, with its goal, rules and
 * boosts, and the objective screen for bonus levels. The code here only lays out pieces and stores
 * links to them in TargetScreens and TargetCard; the buttons call back into TargetScreens. In the
 * target screen the card is created first, since the banner, track and tiles all add to it, and
 * the hints come last so that they stand in front. Both Play buttons lead to the same method.
 */
#include "scenes/menu/Menu.h"

#include "core/map/LevelManager.h"
#include "core/map/TargetCard.h"
#include "core/map/TargetScreens.h"

namespace saltmarrow {

using namespace kit;

namespace {
constexpr Vec2 tileSize{214, 206};
constexpr float tileY = 120, boostY = -168, buttonY = -336;

// The bar is 540 long and the stars stand at -270, 0 and 270, so the outer two sit on its ends.
// Stars and keys are stored in the same order, so one index finds both, and a key is a child of
// its star.
void addSubLevelTrack(Node& content, TargetCard& card) {
    constexpr float spacing = 270, y = 300;
    card.fillerOfLevelCounter = addBar(content, {0, y}, 2 * spacing, "ui/bar-fill-gold");
    card.levelCounterStarSprite = {"ui/star-empty", "ui/star"};
    for (const float x : {-spacing, 0.F, spacing}) {
        Node& star = addIcon(content, "ui/star-empty", {x, y + 4}, 104, "Star");
        card.levelCounterStars.emplace_back(star.image());
        card.keysOnLevelTarget.emplace_back(addIcon(star, "ui/key", {58, -22}, 56, "Key"));
    }
}

/// The beach that the tiles stand on, between the level's restaurant and the chef.
void addBanner(Node& content, TargetCard& card) {
    Node& banner = content.addImage("map/banner", {0, tileY}, "Banner");
    // The restaurants are stacked on one spot and stored in the order of the world table, so world
    // 1 is at index 0.
    for (int world = 1; world <= std::ssize(worldTable); ++world)
        card.restaurants.emplace_back(addRestaurant(banner, world, {-452, -88}, 0.43F));
    addChefWindow(banner, {452, 0}, {220, 236}, "normal");
}

void addTiles(Node& content, TargetCard& card, TargetScreens& screens) {
    // The tiles all start in the middle. With 228 between centres, as tileSpacing has it, tiles
    // 214 wide stand 14 apart.
    const auto addTile = [&](const char* name) -> Node& {
        return addPanel(content, "ui/card", {0, tileY}, tileSize, name);
    };
    card.tileSpacing = tileSize.x + 14;
    // The empty sprite holds index 0, so the pictures of the rules start at 1. Keep it when adding
    // a rule.
    card.sideTargetImages = {Sprite{}, "ui/no-burn", "ui/no-bin", "ui/no-angry"};

    card.target = addTile("Target").setTapArea(tileSize);
    card.target->add<Button>(calls(screens, &TargetScreens::clickOnShowTargetContent));
    // The icons lie on top of each other and are stored by position, so their order here is part
    // of what the card relies on.
    for (const char* icon : {"ui/coin-big", "ui/dish", "ui/thumbs-up"})
        card.targetedIcons.emplace_back(addIcon(*card.target, icon, {0, 36}, 112));
    card.targetText = addValue(*card.target, "Amount", {0, -58}, body({186, 60}, 48));

    card.timer = addTile("Clock");
    addIcon(*card.timer, "ui/clock-big", {0, 36}, 120);
    card.timerText =
        addValue(addPanel(*card.timer, "map/strip", {0, -56}, {176, 58}), "Seconds", {}, bold({150, 50}, 38));

    card.sideTarget = addTile("SideRule");
    card.sideTargetImage = addIcon(*card.sideTarget, "ui/no-burn", {0, 6}, 150).image();
    // The goal text belongs to the content and not to a tile, so it stays in place when tiles are
    // moved or hidden.
    card.notificationText = addValue(content, "Goal", {0, -42}, body({1120, 72}, 36));
}

void addButtons(Menu& menu, Node& content) {
    TargetScreens& screens = menu.targetScreens;
    screens.playButton =
        addShine(addButton(content,
                           {.name = "Play", .text = "Play", .icon = "ui/play", .at = {0, buttonY}, .width = 420},
                           calls(screens, &TargetScreens::clickOnPlayButtonOfTargetScreen)))
            .node();
    // Play is built in the centre, while Upgrade starts hidden. This is the place that pairs with
    // Upgrade at -240: both are 420 wide, which leaves 60 between them.
    screens.placeOfPlayButton = {240, buttonY};
    Node& upgrade = addButton(content, {"Upgrade", "Upgrade", "map/upgrade", Tone::Gold, {-240, buttonY}, 420},
                              calls(screens, &TargetScreens::clickOnUpgradeButton))
                        .node();
    screens.upgradeButton = upgrade.hide();
    Node& mark = addPulse(upgrade.addImage("map/alert", {192, 52}, "Recommended"), 1.25F);
    screens.exclamation = mark.add<ExclaimationAnimationHandler>();
    screens.exclamation->levelManager = menu.levelManager;
    // The animation is the one that addPulse put on the mark, so the pulse has to be added before
    // this lookup.
    screens.exclamation->animationOfUpgradeButton = mark.get<Animation>();
}

void addHints(TargetScreens& screens, Node& content) {
    // They all show over the track of stars, where they hide no words.
    constexpr Vec2 place{0, 299};
    constexpr float width = 1000;
    // addHint gives back the label, but it is the bubble around it that has to be shown, hidden
    // and given a tail, hence the parent.
    const auto bubble = [&](const char* name, std::string_view key) -> Node& {
        return *addHint(content, name, key, place, width).node().parent();
    };
    screens.LevelObjectivePopup = bubble("GoalHint", "This is your goal. Tap it to learn more!");
    addTail(*screens.LevelObjectivePopup, 0);
    screens.targetScreenTutorial = bubble("UpgradeHint", "Upgrade your kitchen to cook faster and earn more!");
    // The hand points at the right end of the Upgrade button. It belongs to the content, so hiding
    // the bubble doesn't hide it.
    screens.upgradeHand = addPointingHand(content, {-84, buttonY - 14}).hide();
    screens.targetScreenBoostTutorial = bubble("BoostHint", "Try a boost! The first one is free.");
    // The chef is the one who gives these two.
    for (const Link<Node>& advice : {screens.targetScreenTutorial, screens.targetScreenBoostTutorial})
        addTail(*advice, 390);
    // With four boosts in a centred row, the first stands one and a half spacings to the left. The
    // hand is a child of the bubble, so the bubble's own place is taken off to turn a position in
    // the content into one in the bubble.
    const Vec2 firstBoost{-1.5F * Menu::boostSpacing, boostY};
    screens.arrows = addHandFromRight(*screens.targetScreenBoostTutorial, firstBoost + Menu::boostHandTip - place);
    // Last, so that what the player asks for shows over any advice.
    screens.card->targetExplanation = addHint(content, "TargetHint", {}, place, width);
    screens.targetContent = screens.card->targetExplanation->node().parent();
}

void addTargetScreen(Menu& menu) {
    TargetScreens& screens = menu.targetScreens;
    auto [dialog, content] = addDialog(menu.dialogs, {.name = "TargetScreen",
                                                      .size = {1260, 920},
                                                      .restScale = TargetScreens::opening.rest,
                                                      .onClose = calls(screens, &TargetScreens::hideTargetScreen),
                                                      .at = {0, -50}});
    screens.targetScreen = dialog;
    auto& card = content.add<TargetCard>();
    screens.card = card;
    // The dialog is given no title of its own, because the card writes the level number into that
    // label.
    card.textForLevelNumber = titleOf(content);
    addBanner(content, card);
    addSubLevelTrack(content, card);
    addTiles(content, card, screens);
    // The row is left empty here and kept in the menu, so that the boosts can be added to it.
    menu.boostRow = addPanel(content, "ui/inset", {0, boostY}, {1140, 176}, "Boosts");
    addButtons(menu, content);
    addHints(screens, content);
}

void addObjectiveScreen(Menu& menu) {
    TargetScreens& screens = menu.targetScreens;
    auto [dialog, content] = addDialog(menu.dialogs, {.name = "ObjectiveScreen",
                                                      .title = "Bonus level",
                                                      .size = {1260, 800},
                                                      .onClose = calls(screens, &TargetScreens::hideObjectiveScreen)});
    screens.ObjectiveScreen = dialog;
    addRays(content, {-370, 70}, 460);
    for (const char* picture : {"map/bonus1", "map/bonus2"})
        screens.bonusLevelPictures.emplace_back(content.addImage(picture, {-370, 80}).setScale(1.1F));

    constexpr std::array rules{std::pair{"ui/gem", "Win 5 gems for every 1000 coins you earn"},
                               std::pair{"ui/no-angry", "Three angry customers end the run"},
                               std::pair{"ui/no-bin", "So do three items in the bin"}};
    // std::exchange hands over the current height and then steps it, so the rows stand at 210, 68
    // and -74. They are 128 high, which leaves 14 between them.
    for (float y = 210; const auto& [icon, rule] : rules) {
        Node& row = addPanel(content, "ui/inset", {205, std::exchange(y, y - 142)}, {690, 128});
        addIcon(row, icon, {-270, 0}, 90);
        addText(row, rule, {55, 0}, body({530, 104}, 32, Align::Left));
    }

    Node& play = addButton(content, {.name = "Play", .text = "Play", .at = {0, -262}, .width = 480},
                           calls(screens, &TargetScreens::clickOnPlayButtonOfTargetScreen))
                     .node();
    Label& caption = play.find("Label")->label();
    // The caption is narrowed and moved left to make room for a price. It then spans -200 to 60,
    // and the currency icon starts at 78.
    caption.box.x = 260;
    caption.node().position.x = -70;
    const auto addPrice = [&](const char* name, Sprite currency, int amount) -> Node& {
        Node& price = addIcon(play, currency, {110, 8}, 64, name);
        addValue(price, "Price", {62, 0}, bold({60, 56}), std::to_string(amount));
        return price;
    };
    // Both prices take the same spot on the button, so only one of them should be visible at a
    // time.
    screens.playButtonEnergy = addPrice("EnergyPrice", "ui/energy", 1);
    screens.playButtonGems = addPrice("GemPrice", "ui/gem", TargetScreens::bonusPriceInGems);
}
} // namespace

void addTargetScreens(Menu& menu) {
    addTargetScreen(menu);
    addObjectiveScreen(menu);
}

} // namespace saltmarrow
