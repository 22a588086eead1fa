/*
 * Builds the seven-day bonus calendar, its dialog and the badge that opens it. addCalendar creates
 * the OTDailyBonus controller, binds the buttons to it and hands furnishCalendar over as the
 * function that fills the room. That lays out a speech bubble, one card for each reward in the
 * controller's table, the chef and the claim buttons, and stores the nodes in the controller. Each
 * day puts a picture both on its card and in the bubble, so the bubble has to be made before the
 * days.
 */
#include "scenes/shop/ShopScenes.h"

#include "core/map/LevelManager.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/rewards/OTDailyBonus.h"
#include "scenes/menu/Menu.h"

namespace saltmarrow {

using namespace kit;

namespace {
/// Six days in two rows, and the seventh as tall as both.
constexpr Vec2 cell{262, 296}, firstCell{-402, 174};
constexpr int columns = 3;
constexpr float chefX = -690, buttonsY = -352;

Node& addSpeechBubble(Node& room, OTDailyBonus& bonus) {
    Node& bubble = room.addChild("Bubble", {chefX - 196, 80}).hide();
    // Shrinking to nothing in no time comes first, so each run of the animation starts from the
    // same state.
    bubble.add<Animation>([](Tween& pop) { pop.scale(0, 0).scale(1, 0.3F, Ease::OutBack); }, true);
    Node& card = addPanel(bubble, "ui/card", {0, 190}, {440, 330});
    card.addImage("rewards/speech-tail", {20, -151});
    bonus.speech = addValue(card, "Speech", {0, 86}, body({390, 110}, 34));
    bonus.speechBubble = bubble;
    // Returns the card and not the bubble, because the days hang their rewards on the card. The
    // controller keeps the outer node, which carries the tail and the animation too.
    return card;
}

OTDailyBonus::Day addDay(Node& room, Node& bubble, int index) {
    const Prize prize = OTDailyBonus::rewards[static_cast<std::size_t>(index)];
    const bool isLast = index == 2 * columns;
    // Day 5 has index 4, so column 1 and row 1, which gives {-140, -122}. The seventh takes column
    // 3 and half a row down, {384, 26}, level with the middle of the two rows.
    const Vec2 at = firstCell + cell * (isLast ? Vec2{columns, -0.5} : Vec2{index % columns, -(index / columns)});
    // The gap is taken off after doubling, so the last card is 576 tall, exactly from the top of
    // the first row to the bottom of the second.
    const Vec2 size = cell * Vec2{1, isLast ? 2 : 1} - Vec2{14, 16};

    Node& page = addPanel(room, "rewards/day", at, size, fmt::format("Day {}", index + 1));
    Node& halo = addPanel(page, "rewards/today", {0, 4}, size + Vec2{16, 4}, "Halo");
    halo.add<Animation>(
        [](Tween& glow) { glow.fade(0.45F, 0.6F, Ease::InOutSine).fade(1, 0.6F, Ease::InOutSine).loop(); }, true);
    addRays(halo, {}, 300);
    addSparkles(halo, {}, {200, 160});
    Node& head = addPanel(page, "rewards/day-head", {0, size.y / 2 - 22}, {size.x, 80});
    setText(addValue(head, "Number", {0, -8}, bold({140, 44}, 32)), "Day {0}", index + 1);
    // The last day shows a hoard borrowed from a coin pack, though its amount still comes from the
    // prize. The result of find is dereferenced unchecked, so a pack of that name must exist.
    if (isLast)
        addHoard(page, *packs::find("coinPackOf10000"), {0, 10}, 0.6F);
    else
        addPrizePicture(page, prize, {0, 4}, 134);
    addValue(page, "Amount", {0, isLast ? -140 : -88}, body({210, 64}, isLast ? 60 : 44), amountOf(prize));

    // All seven rewards occupy the same spot in the bubble, so they are returned to the controller
    // one by one and no more than one should show at a time.
    Node& reward = bubble.addChild("Reward", {0, -50});
    addPrizePicture(reward, prize, {-90, 0}, 140);
    addValue(reward, "Amount", {100, 0}, body({170, 80}, 62), amountOf(prize));
    return {page.image(), addIcon(page, "ui/tick", {72, -30}, 96, "Tick"), halo, reward};
}

void furnishCalendar(Node& room, OTDailyBonus& bonus) {
    bonus.ItemUnlockedBg = "rewards/day-reached";
    Node& bubble = addSpeechBubble(room, bonus);
    // The order matters: entry n of ItemsBg belongs to entry n of rewards.
    for (int index = 0; index < std::ssize(OTDailyBonus::rewards); ++index)
        bonus.ItemsBg.push_back(addDay(room, bubble, index));
    bonus.chef = room.addChild("Chef", {chefX - 180, -524}).setScale(1.55F).add<SkeletonView>("chef");

    Node& buttons = room.addChild("Buttons", {0, buttonsY});
    addShine(addButton(buttons, {.name = "Claim", .text = "Claim", .at = {-240, 0}, .width = 420},
                       calls(bonus, &OTDailyBonus::giveReward)));
    addButton(buttons, {"Double", "Claim x2", "ui/video", Tone::Blue, {240, 0}, 420},
              calls(bonus, &OTDailyBonus::OnDoubleRewardClicked));
    // Both claim buttons share this parent and can be hidden together. The note below lies across
    // the same place, so it is meant to replace them, not to join them.
    bonus.buttons = buttons;
    bonus.comeBackNote =
        addText(room, "Come back tomorrow for more!", {0, buttonsY + 6}, {46, {1000, 90}, palette::teal}).node();
}
} // namespace

void addCalendar(Menu& menu) {
    auto& bonus = menu.controllers.add<OTDailyBonus>();
    auto [dialog, content] = addDialog(menu.dialogs, {.name = "DailyBonus",
                                                      .title = "Daily Bonus",
                                                      .size = {1180, 940},
                                                      .restScale = OTDailyBonus::opening.rest,
                                                      .onClose = calls(bonus, &OTDailyBonus::clickOnCrossButton),
                                                      .at = {230, -40}});
    // The function keeps a reference to the controller, which therefore has to live as long as the
    // dialog's content.
    addFurnishedOnce(withBackKey(content), [&bonus](Node& room) { furnishCalendar(room, bonus); }).position.y = 12;
    bonus.mainMenuUI = menu.ui;
    bonus.dailySpin = dialog;
    bonus.celebrate = prizeFlights(menu);
    const Button& button = addRosette(addRewardPlace(menu), "Daily", "badges/calendar", Colour::hex(0x6fd0f7), "Daily",
                                      calls(bonus, &OTDailyBonus::clickOnDailySpinButton));
    bonus.reminder = addReminder(button.node());
    // Gives the level manager a way to start the bonus without knowing its class.
    menu.levelManager.features.initializeSpin = calls(bonus, &OTDailyBonus::initializeSpin);
}

} // namespace saltmarrow
