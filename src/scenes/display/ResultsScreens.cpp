/*
 * Builds the screens that can end a level: a win, a failure and the end of a bonus level. One
 * GameComplete component on the game's node holds links to what it must fill, show or animate, and
 * the buttons call back into it. The win has its own layout, with stars, rewards and a heap of
 * coins. The two losses start from one shared screen and then add their own parts to it.
 */
#include "core/kitchen/CoinsAnimation.h"
#include "core/screens/GameComplete.h"
#include "scenes/display/Display.h"

namespace saltmarrow {

namespace {
using kit::Tone;

constexpr Colour sunshine = Colour::hex(0xffe268);
constexpr Colour cocoa = Colour::hex(0x80512b);
// The x of 150 is also that of the trophy banner, so dialog and banner line up and the chef has
// room on the left.
constexpr Vec2 winCentre{150, -90};

/// Returns the label of the amount.
Label& addRewardCard(Node& parent, const std::string& caption, Sprite icon, Vec2 at) {
    // The amount must stay inside this card, because addWin later finds the card as the parent of
    // the returned label.
    Node& card = kit::addPanel(parent, "ui/inset", at, {212, 250}, caption + "Reward");
    kit::addIcon(card, "ui/glow", {0, 52}, 190);
    card.addImage(icon, {0, 52});
    Label& amount = kit::addValue(card, "Amount", {0, -34}, kit::body({190, 62}, 52), "0");
    kit::addText(card, caption, {0, -86}, {28, {196, 40}, cocoa});
    return amount;
}

// No text is given to the button. Its label is returned so that each screen can keep it as its own
// watchVideoText.
Label& addVideoButton(Node& parent, GameComplete& results, Vec2 at) {
    return kit::labelOf(
        kit::addButton(parent, {.name = "Watch", .icon = "ui/video", .tone = Tone::Blue, .at = at, .width = 370},
                       kit::calls(results, &GameComplete::clickOnWatch)));
}

void addHomeButton(Node& parent, GameComplete& results, Vec2 at) {
    kit::addRoundButton(parent, "Home", "ui/home", Tone::Red, at, kit::calls(results, &GameComplete::clickOnHome));
}

// The banner and the chef are built hidden and out of the way, each with an end position stored
// beside its link. The banner goes from y 1000 to -20 and the chef from x -1400 to -640, so a
// start and its end should be changed together.
void addAppreciation(Node& dim, GameComplete& results) {
    kit::addConfettiRain(dim);
    for (int x : {-640, 0, 640}) dim.addImage("hud/bunting", {x, 548});

    Node& banner = dim.addChild("Appreciation", {150, 1000}).hide();
    kit::addRays(banner, {0, 130}, 1300);
    kit::addPulse(banner.addImage("hud/trophy", {0, 190}).setScale(1.4F));
    kit::addSparkles(banner, {0, 190}, {600, 380});
    // The scale goes on the parent of the returned node, so that the ribbon and its words grow
    // together.
    kit::addRibbon(banner, "Well done, Chef!", {0, -70}, 600).node().parent()->setScale(1.4F);
    results.levelAppriciationDialogue = banner;
    results.levelAppriciationEnd = {150, -20};

    results.GirlAnim = addCharacter(dim, "chef", {-1400, -590}, "happy").node().hide();
    results.GirlEnd = {-640, -590};
}

// Adds the stars from left to right, so results.stars[0] is the left one. For place -1 that gives
// x -190, y 478 - 26 = 452, a tilt of 14 and a delay of 0.3 seconds; the middle one waits 0.6 and
// the right one 0.9.
void addStars(Node& content, GameComplete& results) {
    for (int place = -1; place <= 1; ++place) {
        const Vec2 at{place * 190, 478 - std::abs(place) * 26};
        const float side = place == 0 ? 200 : 165, delay = 0.6F + 0.3F * static_cast<float>(place);
        Node& socket = kit::addIcon(content, "ui/star-empty-big", at, side * 0.9F);
        socket.rotation = -14.F * static_cast<float>(place);
        // The star is a child of its empty socket, so it takes over the place and the tilt.
        Node& star = kit::addIcon(socket, "ui/star-big", {}, side, "Star");
        // The delay is captured by value because the loop variable is gone by the time the tween
        // runs. The last star is full size after 0.9 + 0.45 = 1.35 seconds.
        star.add<Animation>([delay](Tween& pop) { pop.scale(0, 0).wait(delay).scale(1, 0.45F, Ease::OutBack); }, true);
        results.stars.push_back(star);
    }
}

void addCoinHeap(Node& content) {
    Node& node = content.addChild("CoinHeap", {640, -290}).setTapArea({220, 180});
    Node& coins = node.addChild("Heap");
    // One coin on top, two below and three at the bottom. The first element names its type so that
    // the plain braces after it can be converted.
    for (Vec2 at : {Vec2{0, 52}, {-36, 6}, {38, 10}, {-70, -44}, {70, -42}, {0, -50}}) coins.addImage("ui/coin", at);
    auto& heap = node.add<CoinsAnimation>();
    heap.coins = coins;
    heap.coinAnimation = coins.add<Animation>([](Tween& drop) { drop.scale(0, 0).scale(1, 0.8F, Ease::OutBounce); });
    const ParticleStyle fountain{.sprites = {"ui/coin"},
                                 .count = 16,
                                 .burst = true,
                                 .lifetime = 1.4F,
                                 .direction = {65, 125},
                                 .speed = {700, 1400},
                                 .gravity = {0, -2200},
                                 .spin = {-200, 200},
                                 .size = {0.5F, 0.8F},
                                 .fadeIn = 0};
    // The fountain is built hidden and handed to the heap, which has to show it.
    heap.coinsParticles = node.addChild("Fountain").add<Particles>(fountain).node().hide();
    // The action is moved into the capture, so the animation owns it and does not depend on this
    // function's locals.
    node.add<Animation>([give = kit::calls(heap, &CoinsAnimation::giveCoins)](Tween& cue) { cue.call(give); }, true);
}

// The win's parts are built around one GameComplete::Screen, and most values start empty or at
// zero, to be filled through the links.
void addWin(Node& parent, GameComplete& results) {
    Node& dim = kit::addDim(parent, "WinDim", 0.74F);
    addAppreciation(dim, results);
    auto [dialog, content] = kit::addDialog(
        dim, {.name = "LevelComplete", .title = "Congratulations", .size = {1040, 690}, .at = winCentre, .dim = &dim});
    // The rays are added after the dialog has its title, so they are moved to the front of the
    // child list to lie behind it.
    kit::addRays(content, {0, 400}, 1100).setSiblingIndex(0);
    addStars(content, results);
    addCoinHeap(content);

    GameComplete::Screen& screen = results.levelCompleteScreen;
    screen.dialogue = dialog;
    Node& plate = kit::addPanel(content, "ui/pill-dark", {0, 216}, {260, 68});
    screen.levelText = kit::addValue(plate, "LevelName", {}, {40, {220, 56}, sunshine});

    // The cards are 230 apart and 212 wide, which leaves 18 between them.
    results.totalCoinsText = addRewardCard(content, "Coins", "ui/coin", {-345, 36});
    results.gemsText = addRewardCard(content, "Gems", "ui/gem", {-115, 36});
    results.keyText = addRewardCard(content, "Key", "ui/key", {115, 36});
    results.comboText = addRewardCard(content, "Combo", "hud/combo-dial", {345, 36});
    // Needs the four links above. The order fixes the index of each card: coins 0, gems 1, key 2,
    // combo 3.
    for (std::size_t row = 0;
         const auto& amount : {results.totalCoinsText, results.gemsText, results.keyText, results.comboText})
        results.combinationOfReward[row++] = amount->node().parent();

    // The three buttons hang from one hidden node, so they are shown and popped as a group: the
    // sound, a jump to half size, then full size in a quarter of a second.
    Node& buttons = content.addChild("Buttons", {0, -196}).hide();
    const kit::Action popSound = kit::calls(buttons.add<MISCL>(), &MISCL::ButtonPopSound);
    buttons.add<Animation>([popSound](Tween& pop) { pop.call(popSound).scale(0.5F, 0).scale(1, 0.25F, Ease::OutBack); },
                           true);
    addHomeButton(buttons, results, {-398, 0});
    screen.watchVideoText = addVideoButton(buttons, results, {-135, 0});
    results.LCContinueBtnText =
        kit::labelOf(kit::addButton(buttons, {"Next", "Next", "ui/arrow", Tone::Green, {262, 0}, 380},
                                    kit::calls(results, &GameComplete::clickOnNext)));
    results.nextButtons = {buttons};
    // All three are hidden when built, so they have to be shown to be seen. The sparkles belong to
    // the dialog and the confetti to the dim layer behind it.
    results.starsParticles = {kit::addSparkles(content, {0, 470}, {620, 200}).hide(),
                              kit::addConfettiBurst(dim, {-330, -540}, {62, 92}).hide(),
                              kit::addConfettiBurst(dim, {900, -540}, {100, 145}).hide()};
}

/// What the two screens of a loss share. Returns the content, whose left half is free for a picture.
Node& addLossScreen(Node& parent, GameComplete& results, GameComplete::Screen& screen, std::string name) {
    auto [dialog, content] = kit::addDialog(parent, {.name = std::move(name), .size = {1040, 720}});
    screen.dialogue = dialog;
    // No title is given to the dialog, so its heading is free to carry the level's name.
    screen.levelText = kit::titleOf(content);

    // Both callers look this panel up by the name "Score" and use the result without a check, so a
    // new name must be changed there too.
    Node& score = kit::addPanel(content, "ui/inset", {190, 20}, {520, 130}, "Score");
    screen.targetImage = addIconSlot(score, "TaskIcon", {-190, 0}, 0.95F);
    screen.sideTarget = addIconSlot(score, "SideRule", {236, 50}, 0.9F);
    // Right-aligned so that it runs up to the wanted value in addFailure. With boxes centred on
    // their places, this one ends at -50 + 85 = 35 and that one begins at 132 - 95 = 37.
    screen.reachedText = kit::addValue(score, "Reached", {-50, 0}, {58, {170, 76}, palette::red, Align::Right});

    addHomeButton(content, results, {-398, -212});
    screen.watchVideoText = addVideoButton(content, results, {-135, -212});
    return content;
}

void addFailure(Node& parent, GameComplete& results) {
    Node& content = addLossScreen(parent, results, results.levelFailScreen, "LevelFailed");
    results.targetTextForLevelFail =
        kit::addValue(*content.find("Score"), "Wanted", {132, 0}, kit::body({190, 76}, 58, Align::Left));
    results.adviceText = kit::addText(content, "Take a breath and try again!", {190, -92}, {32, {520, 84}, cocoa});
    kit::addButton(content, {"Retry", "Retry", "ui/retry", Tone::Green, {262, -212}, 380},
                   kit::calls(results, &GameComplete::clickOnReplay));

    // The reasons all lie on the same spot and none is hidden here, so just one should be left
    // showing at a time.
    const auto addReason = [&](Sprite picture, std::string_view words) -> Node& {
        Node& reason = content.addChild("Reason");
        reason.addImage(picture, {-276, 76}).setScale(1.25F);
        kit::addText(reason, words, {190, 170}, kit::body({520, 130}, 52));
        return reason;
    };
    // Same order as the side rules, but without their blank first entry: rule 1, no burning,
    // belongs to reason 0.
    results.LevelFailreason = {addReason("hud/burnt", "Something burnt!"),
                               addReason("hud/binned", "Food went in the bin!"),
                               addReason("hud/angry", "A customer got angry!")};
    results.plainFailPicture = addReason("hud/missed", "Level Failed");
}

// Reuses the loss screen and changes it after it is built, since a bonus level has a prize here
// and no wanted value.
void addBonusOver(Node& parent, GameComplete& results) {
    Node& content = addLossScreen(parent, results, results.levelOverScreen, "LevelOver");
    kit::addRays(content, {-276, 70}, 420);
    content.addImage("hud/trophy", {-276, 70}).setScale(1.15F);
    kit::addSparkles(content, {-276, 70}, {320, 300});
    kit::addText(content, "Bonus level over!", {190, 205}, kit::body({520, 76}, 48));

    Node& score = *content.find("Score");
    // The score moves up from 20 to make room for the prize. Both panels are 130 high, so the
    // score ends at 92 - 65 = 27 and the prize begins at -52 + 65 = 13, 14 apart.
    score.position.y = 92;
    // With no wanted value beside it, the number is centred and loses the red of a failure.
    Label& reached = *results.levelOverScreen.reachedText;
    reached.colour = palette::ink;
    reached.align = Align::Centre;
    reached.node().position.x = 40;
    Node& prize = kit::addPanel(content, "ui/inset", {190, -52}, {520, 130}, "Prize");
    prize.addImage("ui/gem", {-190, 0});
    results.targetGemsTextForLevelover = kit::addValue(prize, "Amount", {40, 0}, kit::body({300, 76}, 58));
    kit::addButton(content, {"Next", "Next", "ui/arrow", Tone::Green, {262, -212}, 380},
                   kit::calls(results, &GameComplete::clickOnNext));
}
} // namespace

// The component goes on the game's own node, and the two are linked both ways. The screens come
// after it because each one stores links in it.
void addResultsScreens(Node& parent, GameManager& game) {
    auto& results = game.node().add<GameComplete>();
    results.gameManager = game;
    results.targetImageSprite = taskIcons();
    results.sideTargetSprite = sideRuleIcons();
    game.gameComplete = results;
    addWin(parent, results);
    addFailure(parent, results);
    addBonusOver(parent, results);
}

} // namespace saltmarrow
