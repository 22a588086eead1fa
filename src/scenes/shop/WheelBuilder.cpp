/*
 * Builds the Lucky Wheel's part of the menu: the badge that starts it, a tutorial overlay, an
 * invitation, the wheel's own dialog and the prize dialog. addWheel creates one SpinWheel
 * controller; the helpers give it the nodes, buttons and animations they make, and route taps back
 * to it. Dialog contents are furnished on showing, so wheel.spin, wheel.pointer and the spin
 * buttons are not set here until the wheel's dialog first opens. The furnishers hold the
 * controller by reference, so it must live as long as the nodes.
 */
#include "scenes/shop/ShopScenes.h"

#include "meta/menu/MainMenuUI.h"
#include "meta/rewards/SpinWheel.h"
#include "scenes/menu/Menu.h"
#include "services/consent/Consent.h"

namespace saltmarrow {

using namespace kit;

namespace {
// Centres of the wheel and of the panel beside it. The circle of lamps ends at x = -330 + 368 = 38
// and the 640 wide panel begins at 520 - 320 = 200, which leaves room for the handles between
// them.
constexpr Vec2 hub{-330, 30}, sidePanel{520, -20};
// From the wheel's centre to the lamps. The handles sit 22 further out and the pointer 46, so they
// move along when this changes.
constexpr float rimRadius = 368;

/// A child turned clockwise about its parent's centre, so that its own up points outwards.
Node& addSpoke(Node& parent, float degrees) {
    Node& spoke = parent.addChild("Spoke");
    // Negated because a node's rotation counts anticlockwise: 90 degrees here points the spoke's
    // up to the right.
    spoke.rotation = -degrees;
    return spoke;
}

Node& addFace(Node& parent) {
    Node& face = parent.addImage("rewards/wheel-face", {}, "Face");
    // The index fixes a segment's angle, so the pictures follow the order of SpinWheel::segments,
    // with segment 0 at the top.
    for (std::size_t number = 0; const Prize prize : SpinWheel::segments) {
        Node& spoke = addSpoke(face, SpinWheel::anglePerItem * static_cast<float>(number));
        // The index is compared first and then stepped, so this has to come after the angle above
        // is worked out.
        const bool doubles = number++ == SpinWheel::doublingSegment;
        spoke.addImage("rewards/wheel-handle", {0, rimRadius + 22});
        // The doubling segment shows a plain coin picture and "x2" in place of what its own entry
        // holds.
        addPrizePicture(spoke, doubles ? Prize{Good::Coins, 1} : prize, {0, 258}, 124);
        addValue(spoke, "Amount", {0, 164}, bold({124, 56}, 46), doubles ? "x2" : amountOf(prize));
    }
    return face;
}

/// Odd and even lamps light by turns.
void addLamps(Node& parent) {
    constexpr int lampsInSet = 8;
    for (const int set : {0, 1}) {
        Node& lamps = parent.addChild("Lamps");
        // Set 0 starts dark and set 1 lit. Each fades to the opposite value and back in the same
        // time, so one is bright while the other is dim.
        lamps.opacity = static_cast<float>(set);
        lamps.add<Animation>(
            [set](Tween& glow) {
                glow.opacity(static_cast<float>(1 - set), 0.45F, Ease::InOutSine).loop(Loop::PingPong);
            },
            true);
        for (int lamp = 0; lamp < lampsInSet; ++lamp) {
            // With 8 lamps in a set the unit is 22.5 degrees: set 0 takes 0, 45, 90 and so on, and
            // set 1 takes 22.5, 67.5 and so on, which spaces all 16 evenly.
            const float degrees = 180.F / lampsInSet * static_cast<float>(2 * lamp + set);
            // The transform turns the point at the top of the rim about the centre; the lamp's own
            // picture stays upright.
            lamps.addImage("rewards/wheel-lamp", Transform::of({}, {1, 1}, degrees)({0, rimRadius}));
        }
    }
}

// The two parts that move during a spin, for the controller to drive.
struct Helm {
    Node &face, &pointer;
};

// Parts are added from back to front. The rim, lamps, hub and pointer are siblings of the face,
// not its children, so they stay still while the face turns.
Helm addHelm(Node& parent, Vec2 at, float scale) {
    Node& helm = parent.addChild("Helm", at).setScale(scale);
    helm.addImage("rewards/wheel-stand", {0, -500});
    Node& face = addFace(helm);
    helm.addImage("rewards/wheel-rim");
    addLamps(helm);
    helm.addImage("rewards/wheel-hub");
    return {face, helm.addImage("rewards/wheel-pointer", {0, rimRadius + 46})};
}

void furnishWheel(Node& room, SpinWheel& wheel) {
    const Helm helm = addHelm(room, hub, 1);
    wheel.spin = helm.face;
    wheel.pointer =
        helm.pointer.add<Animation>([](Tween& flick) { flick.rotate(20, 0.06F).rotate(0, 0.22F, Ease::OutBack); });

    Node& side = room.addChild("Side", sidePanel);
    addPanel(side, "ui/panel", {}, {640, 700}, "Panel");
    addRibbon(side, "Lucky Wheel", {0, 332}, 400).node().parent()->setScale(0.9F);
    // The name must match a known pack, since the result is dereferenced at once. A hoard is about
    // 400 high at scale 1, so 0.7 gives 280 and fits the 290 of the stage.
    addBob(addHoard(addStage(side, Colour::hex(0x8f7be0), {0, 110}, {520, 290}), *packs::find("FortunePack"), {0, -24},
                    0.7F),
           6);
    addText(side, "Every spin wins a prize!", {0, -96}, body({520, 100}, 38));
    const Action spin = calls(wheel, &SpinWheel::onClick);
    constexpr Vec2 buttonPlace{0, -218};
    // The free and the video button share one place and one action, so no more than one of them
    // should be visible at a time.
    wheel.freeSpinButton =
        addPulse(addButton(side, {.name = "Spin", .text = "Free spin", .at = buttonPlace, .width = 460}, spin).node());
    wheel.videoSpinButton = addButton(side, {"Spin", "Spin", "ui/video", Tone::Blue, buttonPlace, 460}, spin).node();
    wheel.CloseBtn = addCross(side, calls(wheel, &SpinWheel::clickOnCrossButton)).node();
    // The cross hangs on the side panel, so the back key is bound to that node.
    withBackKey(side);
}

void addPrizeDialog(Menu& menu, SpinWheel& wheel) {
    // The cross claims too: the prize has been paid for.
    const Action claim = calls(wheel, &SpinWheel::giveReward);
    auto [dialog, content] =
        addDialog(menu.dialogs, {.name = "WheelPrize", .title = "You won!", .size = {820, 740}, .onClose = claim});
    wheel.claimRewardDialogue = dialog;
    // Filled anew for each showing because the prize differs from spin to spin. The prize must
    // therefore be settled before the dialog opens.
    addFurnishedEachTime(withBackKey(content), [&wheel, claim](Node& room) {
        const Prize prize = wheel.prize();
        Node& stage = addStage(room, Colour::hex(0x8f7be0), {0, 96}, {680, 340});
        // The rays are 760 across and would spill over the 680 by 340 stage.
        stage.clip = stage.image().bounds();
        addRays(stage, {}, 760);
        addPulse(addPrizePicture(stage, prize, {}, 230));
        addValue(room, "Prize", {0, -122}, body({680, 76}, 52),
                 fmt::format("{} {}", amountOf(prize), localized(nameOf(prize.good))));
        addButton(room, {.name = "Claim", .text = "Claim", .at = {0, -236}, .width = 420}, claim);
        addConfettiBurst(room, {0, 100});
    });
}

/// Says what a spin costs before the wheel is brought out.
void addInvitation(Menu& menu, SpinWheel& wheel) {
    Node& content = withBackKey(
        menu.addPopup(Popup::SpinWheel, {.name = "WheelInvitation", .title = "Lucky Wheel", .size = {900, 780}}));
    addFurnishedOnce(content, [&wheel, &popups = menu.popups](Node& room) {
        Node& stage = addStage(room, Colour::hex(0x6fd0f7), {0, 116}, {760, 340});
        stage.clip = stage.image().bounds();
        // The stage is 340 high, so a centre at -170 lies on its lower edge and the clip leaves
        // the upper half of the wheel. This one is only a picture, so the returned parts are
        // dropped.
        addHelm(stage, {0, -170}, 0.68F);
        addText(room, "Watch a short video to spin the wheel", {0, -120}, body({760, 100}));
        addButton(room, {"Spin", "Spin", "ui/video", Tone::Green, {0, -250}, 420}, [&] {
            // The invitation goes first, then the wheel is brought out, and then onClick runs just
            // as from the wheel's own buttons, which saves the player a second tap.
            popups.dialogs[Popup::SpinWheel]->dismiss();
            wheel.clickOnDailySpinButton();
            wheel.onClick();
        });
    });
}

void addWheelButton(Menu& menu, SpinWheel& wheel) {
    MainMenuUI& ui = menu.ui;
    ui.SpinWheelParent = wheel.SpinWheelBtnOriginalParent = addRewardPlace(menu).hide();
    ui.SpinWheelGameplayBtnparent =
        addRosette(*ui.SpinWheelParent, "Wheel", "badges/wheel", Colour::hex(0xd9a8ff), "Wheel",
                   [&wheel, invite = menu.shows(Popup::SpinWheel)] {
                       // Asked at each tap: with a free spin in hand there is no cost to explain,
                       // so the invitation is skipped.
                       SpinWheel::hasFreeSpin() ? wheel.clickOnDailySpinButton() : invite();
                   })
            .node();

    Node& overlay = addDim(menu.dialogs, "WheelTutorial");
    ui.SpinWheelTutorial = overlay;
    addFurnishedOnce(overlay, [&wheel](Node& room) {
        // Read when the overlay is first shown, not while the menu is being built, so the rays,
        // note and hand are placed around where the button stands by then.
        const Vec2 button = wheel.SpinWheelBtnOriginalParent->worldPosition();
        addRays(room, button, 420);
        Node& note = room.addChild("Note", button + Vec2{-80, 330});
        addPanel(note, "ui/panel", {}, {760, 280}, "Panel");
        addText(note, "The Lucky Wheel is open. Your first spin is free!", {-20, 8}, body({580, 170}, 42));
        addCross(note, calls(wheel, &SpinWheel::closeTutorial));
        withBackKey(note);
        addPointingHand(room, button + Vec2{-20, 60}).rotation = 180;
    });
    // Added after the furnished room, so what is put in it is drawn over the rays and the note.
    ui.SpinWheelTopParentTutorial = overlay.addChild("Above");
}
} // namespace

void addWheel(Menu& menu) {
    auto& wheel = menu.controllers.add<SpinWheel>();
    wheel.mainMenuUI = menu.ui;
    wheel.popups = menu.popups;
    wheel.celebrate = prizeFlights(menu);
    addWheelButton(menu, wheel);
    addInvitation(menu, wheel);
    auto [dialog, content] = addBareDialog(menu.dialogs, {.name = "SpinWheel", .restScale = SpinWheel::opening.rest});
    wheel.dailySpin = dialog;
    addFurnishedOnce(content, [&wheel](Node& room) { furnishWheel(room, wheel); });
    addPrizeDialog(menu, wheel);

    // It waits its turn behind the calendar, which has first call on their shared day.
    menu.consent.thirdParties.push_back([&wheel, &popups = menu.popups] {
        // Whether the wheel is earned is checked when this callback runs, not when the menu is
        // built.
        if (SpinWheel::isEarned()) popups.whenClear(calls(wheel, &SpinWheel::initializeSpin));
    });
}

} // namespace saltmarrow
