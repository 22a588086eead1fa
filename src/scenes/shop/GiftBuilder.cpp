/*
 * Builds the gift box dialog and the animated parts that GenerateGifts plays when the box is
 * opened. addGiftBox creates the controller, the bare dialog and the hook for the level manager,
 * and has the room furnished anew each time so that it holds the current gift. furnishGiftBox
 * stacks the box in layers and stores the lid, gift, confetti, hint and collect button in the
 * controller, whose methods answer the taps. The gift, confetti and collect button start hidden.
 */
#include "scenes/shop/ShopScenes.h"

#include "core/map/LevelManager.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/rewards/GenerateGifts.h"
#include "scenes/menu/Menu.h"

namespace saltmarrow {

using namespace kit;

namespace {
constexpr Vec2 mouth{0, -50}, promptPlace{0, -400};

Node& addGift(Node& box, Prize gift) {
    Node& picture = box.addChild("Gift", {0, -90}).hide();
    addIcon(picture, "ui/glow", {}, 420);
    addPrizePicture(picture, gift, {0, 10}, 210);
    addValue(picture, "Amount", {0, -126}, bold({700, 76}, 56),
             fmt::format("{} {}", amountOf(gift), localized(nameOf(gift.good))));
    addSparkles(picture, {}, {380, 260});
    picture.add<Animation>([](Tween& rise) { rise.moveY(230, 1); }, true);
    // Steps within one Tween follow each other, so growing needs a second Animation to run
    // alongside the rise. Both last one second.
    picture.add<Animation>([](Tween& grow) { grow.scale(0.3F, 0).scale(1, 1); }, true);
    return picture;
}

void furnishGiftBox(Node& room, GenerateGifts& gifts) {
    addRays(room, {0, -40}, 1150);
    addRibbon(room, "A gift for three stars!", {0, 440}, 760);

    Node& box = room.addChild("Box", mouth).setTapArea({460, 460}, {0, -20});
    box.add<Button>(calls(gifts, &GenerateGifts::OnBoxClicked));
    // One round takes 1.36 seconds, 0.9 of it at rest, and ends at an angle of 0, so the loop
    // joins without a jump.
    gifts.wobble = box.add<Animation>(
        [](Tween& rock) { rock.wait(0.9F).rotate(5, 0.1F).rotate(-5, 0.14F).rotate(3, 0.12F).rotate(0, 0.1F).loop(); },
        true);
    box.addImage("rewards/box-back");
    // Goes in between the back and the front of the box, so the gift seems to come up from inside.
    // Moving this line would put it behind the box or before it.
    gifts.giftPicture = addGift(box, gifts.gift());
    box.addImage("rewards/box");
    // The lid flies up and over to the left, lands below its starting height, then tips by 8 and
    // settles back with a bounce.
    gifts.cover = box.addImage("rewards/lid", {0, 6}).add<Animation>([](Tween& toss) {
        toss.path({{-120, 260}, {-340, 180}, {-430, -230}}, 0.7F, Ease::InOutQuad)
            .rotate(8, 0.08F)
            .rotate(0, 0.2F, Ease::OutBounce);
    });
    // Bursts from the same point the box stands on, so the confetti moves with it if mouth is
    // changed.
    gifts.particles = addConfettiBurst(room, mouth, {50, 130}).hide();

    gifts.hint = addText(room, "Tap the box to open it", promptPlace, bold({1000, 90}, 54)).node();
    // Made a child of the hint, so hiding the hint takes the hand away too.
    addPointingHand(room, {110, -170}).setParent(*gifts.hint);
    // Shares its place with the hint, so it stays hidden until the hint has gone.
    gifts.CollectRewardButton = addButton(room, {.name = "Collect", .text = "Collect", .at = promptPlace, .width = 440},
                                          calls(gifts, &GenerateGifts::CollectReward))
                                    .node()
                                    .hide();
    addRoundButton(room, "Close", "ui/close", Tone::Red, {540, 450},
                   calls(gifts, &GenerateGifts::BonusLevel3OonEachSubLevelCross));
    withBackKey(room);
}
} // namespace

void addGiftBox(Menu& menu) {
    auto& gifts = menu.controllers.add<GenerateGifts>();
    auto [dialog, content] = addBareDialog(menu.dialogs, {.name = "GiftBox", .restScale = GenerateGifts::opening.rest});
    addFurnishedEachTime(content, [&gifts](Node& room) { furnishGiftBox(room, gifts); });
    gifts.mainMenuUI = menu.ui;
    gifts.popups = menu.popups;
    gifts.BonusLevel3OonEachSubLevel = dialog;
    gifts.celebrate = prizeFlights(menu);
    // The level manager's hook leads to oweBox, not to the opening itself, so the controller
    // decides what follows.
    menu.levelManager.features.openGiftBox = calls(gifts, &GenerateGifts::oweBox);
}

} // namespace saltmarrow
