/*
 * Builds the boosts that are picked before a level and the auto-serve boost that is used during
 * one. addBoosts makes one Boosts button per kind in the menu's row, all under a BoostsManager
 * that owns the links to one purchase dialog and one locked dialog, shared by the whole row.
 * addAutoServe attaches a single component to the game's node and gives it a button, a free offer
 * and two dialogs of its own. Both get their purchase dialog from addBoostDialog, which leaves the
 * title, picture and statement blank for the caller or controller to fill.
 */
#include "scenes/upgrades/UpgradeScenes.h"

#include "core/kitchen/PowerUp.h"
#include "core/map/LevelManager.h"
#include "core/map/TargetScreens.h"
#include "scenes/display/Display.h"
#include "scenes/menu/Menu.h"
#include "upgrades/AutoServeCustomerBoost.h"
#include "upgrades/Boosts.h"
#include "upgrades/BoostsManager.h"

namespace saltmarrow {

using namespace kit;

namespace {

// The icon is the middle of a sprite name, not a whole path; iconOf and pictureOf complete it.
struct BoostLook {
    const char* icon;
    std::string_view title, statement;
};

/// In the order of boostKinds.
constexpr BoostLook boostLooks[] = {{"no-burn", "No burn", "Nothing burns, however long it waits on the stove."},
                                    {"instant", "Instant cook", "Food is ready as soon as it touches the stove."},
                                    {"happy", "Happy guests", "Customers wait for their food and never get angry."},
                                    {"double-coins", "Double coins", "Every customer pays twice as much."}};
constexpr BoostLook autoServeLook{"auto-serve", "Auto serve", "Auto Serve Cooked items!"};

// The small picture for buttons: "happy" becomes "ui/boost-happy".
Sprite iconOf(const BoostLook& look) {
    return fmt::format("ui/boost-{}", look.icon);
}

// The large picture for dialogs: "happy" becomes "ui/boost-happy-big". An icon name needs both
// sprites.
Sprite pictureOf(const BoostLook& look) {
    return fmt::format("ui/boost-{}-big", look.icon);
}

/// Returns the label on it.
Label& addStockCounter(Node& parent, Vec2 at) {
    // The label must stay a direct child of the badge, since callers reach the badge through the
    // label's parent in order to show or hide the two together.
    Node& badge = addIcon(parent, "ui/round-gold", at, 58, "Stock");
    return addValue(badge, "Count", {0, 3}, body({48, 44}, 36));
}

// References into the node tree, for handing on to a controller while building. They own nothing
// and last as long as the dialog's nodes.
struct BoostDialog {
    Dialog& dialog;
    Node& content;
    Image& picture;
    Label& statement;
    PurchaseButtons buttons;
};

// The layout common to both kinds of boost. The action goes to the purchase buttons alone; the
// callers add the cross, as closing differs between them.
BoostDialog addBoostDialog(Node& parent, std::string name, const Action& onConfirm) {
    auto [dialog, content] = addDialog(parent, {.name = std::move(name), .size = {940, 760}});
    constexpr Vec2 middle{0, 140};
    // Rays and sparkles come before the picture so that they lie behind it.
    addRays(content, middle, 420);
    addSparkles(content, middle, {420, 240});
    // Starts without a sprite. The row's manager keeps a link to the image for the boost in
    // question, while auto-serve sets its picture once.
    Image& picture = addPulse(content.addImage({}, middle, "Picture"), 1.04F).image();
    addText(content, "Lasts for one level", {0, -148}, {28, {760, 40}, palette::teal});
    // Braced values are evaluated from left to right, so the statement is added before the
    // buttons.
    return {dialog, content, picture, addValue(content, "Statement", {0, -66}, body({800, 110}, 40)),
            addPurchaseButtons(content, "ui/gem", {0, -256}, onConfirm)};
}

// Makes one button of the row and links its parts to a Boosts component, which then handles the
// taps and holds the texts for the shared dialog.
Boosts& addBoostButton(Node& row, const BoostKind& kind, const BoostLook& look, float x) {
    constexpr Vec2 size{250, 168}, iconAt{0, 17};
    constexpr float iconScale = 0.92F;
    Node& node = row.addChild(kind.name, {x, 0}).setTapArea(size);
    auto& boost = node.add<Boosts>(kind);
    node.add<Button>(calls(boost, &Boosts::clickOnBoost));
    boost.title = look.title;
    boost.textForStatemt = look.statement;
    boost.picture = pictureOf(look);

    // Added first, so the mark of a chosen boost lies behind the icon and caption.
    boost.onMark = addPanel(node, "boosts/chosen", {}, size - Vec2{0, 8}, "On");
    addIcon(*boost.onMark, "ui/tick", {88, 44}, 56);
    node.addImage(iconOf(look), iconAt).setScale(iconScale);
    addText(node, look.title, {0, -54}, body({size.x - 20, 34}, 26));
    // Same place and scale as the icon, so the veil covers it exactly; the lock is its child and
    // shows and hides with it.
    boost.locks = node.addImage("boosts/veil", iconAt, "Lock").setScale(iconScale);
    addIcon(*boost.locks, "ui/lock", {}, 60);

    boost.textForNumberOfBoosts = addStockCounter(node, {62, 44});
    boost.counter = boost.textForNumberOfBoosts->node().parent();
    boost.freeTag = addPulse(node.addImage("boosts/free", {66, 62}, "FreeTag"));
    // The caption is a child of the tag, so it tilts along.
    boost.freeTag->rotation = -10;
    addText(*boost.freeTag, "Free", {0, 2}, bold({112, 36}, 26));
    return boost;
}

/// Beside the row, not in it, so that the buttons below do not cover it; from the side, so that it hides no caption.
Node& addHandOver(const Node& button) {
    // The hand hangs on the row's parent, so the button's place is carried over by adding the
    // row's position. That holds while the row is neither scaled nor turned.
    const Node& row = *button.parent();
    return addHandFromRight(*row.parent(), row.position + button.position + Menu::boostHandTip).hide();
}

// Used for the real button and for its copy in the free offer. Both stand at autoServeButtonPlace,
// so the copy covers the original.
Node& addAutoServeFace(Node& parent, std::string name, const Action& onClick) {
    Node& face = addIcon(parent, iconOf(autoServeLook), autoServeButtonPlace, 104, std::move(name));
    face.setTapArea({108, 108}).add<Button>(onClick);
    return face;
}

// Dims the level and draws a pulsing copy of the button above the dimming, with a note and a hand.
// The copy runs the same action as the real button, so a tap on either counts alike.
Node& addFreeOffer(Node& parent, const Action& onClick) {
    Node& dim = addDim(parent, "AutoServeOffer");
    dim.add<HoldsPlay>();
    addRays(dim, autoServeButtonPlace, 420);
    addPulse(addAutoServeFace(dim, "TryIt", onClick), 1.12F);
    Node& note = addPanel(dim, "ui/card", autoServeButtonPlace + Vec2{-270, -290}, {800, 240});
    addIcon(note, pictureOf(autoServeLook), {-280, 4}, 170);
    addText(note, "New boost!", {96, 62}, bold({540, 64}, 48, palette::gold));
    addText(note, "Tap it, and your dishes serve themselves.", {96, -30}, body({540, 110}, 34));
    addPointingHand(dim, autoServeButtonPlace + Vec2{14, -30});
    return dim;
}

} // namespace

void addBoosts(Menu& menu) {
    auto& manager = menu.controllers.add<BoostsManager>();
    manager.levelManager = menu.levelManager;
    for (int place = 0; const BoostKind& kind : boostKinds()) {
        // Four places are centred on the row by the 1.5: they fall at -1.5, -0.5, 0.5 and 1.5
        // spacings. boostLooks has four entries too, so a fifth kind needs a look and a new
        // centre.
        Boosts& boost = addBoostButton(*menu.boostRow, kind, boostLooks[place], Menu::boostSpacing * (place - 1.5F));
        boost.boostsManager = manager;
        // The first boost is taught through the tutorial's target screen, the others by a hand
        // beside the row. The step happens here, after the index has served for look and position.
        if (place++ == 0)
            boost.targetScreenBoostTutorial = menu.targetScreens.targetScreenBoostTutorial;
        else
            boost.pointingArrow = addHandOver(boost.node());
        // Kept in the order of boostKinds; the free offer below relies on the first entry.
        manager.boosts.emplace_back(boost);
    }

    const BoostDialog parts = addBoostDialog(menu.dialogs, "BuyBoost", calls(manager, &BoostsManager::clickOnOkButton));
    manager.bootsDialogue = parts.dialog;
    manager.title = titleOf(parts.content);
    manager.picture = parts.picture;
    manager.textForStatment = parts.statement;
    manager.buttons = parts.buttons;
    // One handler closes both dialogs, so each cross passes the dialog it belongs to: the purchase
    // dialog here, the locked one below.
    addCross(parts.content, calls(manager, &BoostsManager::clickOnCrossButtn, manager.bootsDialogue));

    auto [locked, reason] =
        addLockedDialog(menu.dialogs, "LockedBoost", [&manager](Dialog& shown) { manager.clickOnCrossButtn(shown); });
    manager.dialogueInformation = locked;
    manager.informationOfunlockItem = reason;

    // The level manager reaches the boosts through these hooks. They are set after the loop
    // because front() needs at least one boost.
    menu.levelManager.features.setBoostValues = calls(manager, &BoostsManager::setBoostValues);
    menu.levelManager.features.showBoostStocks = calls(manager, &BoostsManager::showBoostStocks);
    menu.levelManager.features.offerFreeBoost = calls(*manager.boosts.front(), &Boosts::offerFreeTry);
}

// Builds auto-serve for the level scene. Its nodes go under the level's controls, while the
// component sits on the game's own node.
void addAutoServe(GameManager& game) {
    // With the level's other controls, so that all of it goes when the level ends.
    Node& controls = *game.gamePlayUI;
    auto& boost = game.node().add<AutoServeCustomerBoost>();
    boost.powerUp = game.powerUps;
    // The link runs both ways: the boost knows the power-ups and they know the boost.
    game.powerUps->autoServe = boost;

    const Action onClick = calls(boost, &AutoServeCustomerBoost::clickOnPowerUp);
    // The button, its tick and its sparkles start hidden and are left for the component to reveal.
    boost.button = addAutoServeFace(controls, "AutoServe", onClick).hide();
    boost.onMark = addIcon(*boost.button, "ui/tick", {36, -30}, 54, "On").hide();
    boost.textForNumberOfBoosts = addStockCounter(*boost.button, {38, -32});
    boost.counter = boost.textForNumberOfBoosts->node().parent();
    boost.sparkles = addSparkles(*boost.button, {}, {110, 100}).hide();
    // Added after the button, so the dimming covers the real one and leaves the copy bright.
    boost.HighlightBG = addFreeOffer(controls, onClick);

    const BoostDialog parts =
        addBoostDialog(controls, "AutoServeDialog", calls(boost, &AutoServeCustomerBoost::clickOnOkButton));
    boost.buyDialogue = parts.dialog;
    boost.buttons = parts.buttons;
    // This dialog serves a single boost, so its picture and texts are set once here instead of at
    // each opening.
    parts.picture.sprite = pictureOf(autoServeLook);
    setText(titleOf(parts.content), autoServeLook.title);
    setText(parts.statement, autoServeLook.statement);
    addCross(parts.content, calls(boost, &AutoServeCustomerBoost::clickOnCrossButtonOfDialogue));

    // A static function serves as the handler: it gets the dialog to close as its argument and
    // needs no boost.
    auto [locked, reason] = addLockedDialog(controls, "LockedAutoServe", AutoServeCustomerBoost::clickOnCrossButtn);
    boost.infoDialogue = locked;
    boost.infoText = reason;
}

} // namespace saltmarrow
