/*
 * Builds the upgrade screen among the menu's dialogs and hands its pieces to one
 * UpgradeItemsManager, which runs it from then on. Helpers create the header, the buy dialog and
 * the locked dialog, and store what they made in the manager's fields, while the buttons call back
 * into its methods. Racks come later, one world at a time, through the buildRack callback. Last,
 * the level manager's features receive callbacks into the manager; one of them dereferences the
 * header's arrow animation, so the header has to exist first.
 */
#include "scenes/upgrades/UpgradeScenes.h"

#include "core/map/LevelManager.h"
#include "scenes/menu/Menu.h"
#include "upgrades/UpgradeItemsManager.h"

#include <algorithm>

namespace saltmarrow {

using namespace kit;

namespace {

using Manager = UpgradeItemsManager;
constexpr float barY = 474;

/// Keeps its shown children in a column around its origin, whichever of them the dialog opens with.
class CentredRows : public Component {
public:
    void onEnable() override {
        constexpr float spacing = 104;
        // Hidden children are left out of the count, so they leave no gap. The loop steps down
        // before it places a row, hence the start half a step above the column: two rows start at
        // 156 and land on 52 and -52, while a single row starts at 104 and lands on 0. A row shown
        // or hidden later moves the others only at the next enable.
        const auto shown = std::ranges::count_if(node().children(), &Node::isActive);
        for (float y = spacing * (shown + 1) / 2; Node * row : node().children())
            if (row->isActive()) row->position.y = y -= spacing;
    }
};

void addHeader(Node& header, Manager& manager) {
    manager.coinsText = addCurrencyPill(header, "Balance", "ui/coin", {-772, barY}, 290).amount;
    // The step serves twice, as the side of the header (420 left or right of the middle) and as
    // the argument of clickOnChangeRack.
    const auto addArrow = [&](const char* name, int step) -> Node& {
        return addRoundButton(header, name, "ui/arrow", Tone::Blue, {420 * step, barY},
                              calls(manager, &Manager::clickOnChangeRack, step))
            .node();
    };
    manager.previousArrow = addArrow("PreviousRack", -1);
    // Both arrows share one picture, so the left one is mirrored. Only the icon is flipped, not
    // the button around it.
    manager.previousArrow->find("Icon")->scale.x = -1;
    manager.nextArrow = addArrow("NextRack", 1);
    manager.arrowNudge = addPulse(*manager.nextArrow, 1.15F).get<Animation>();
    // The pulse stays still until animateUpgradeArrow, set in addUpgradeScreen, enables it.
    manager.arrowNudge->setEnabled(false);
    addRoundButton(header, "Close", "ui/close", Tone::Red, {884, barY},
                   calls(manager, &Manager::clickOnContineuButton));
}

Node& addShowcase(Node& content, const char* name, float x, float scale) {
    constexpr float standY = 66;
    content.addImage("rack/stand", {x, standY}).setScale(scale);
    // The returned node is an empty holder for the product's picture. It takes the stand's scale,
    // so that the two stay in proportion.
    return content.addChild(name, {x, standY - 10}).setScale(scale);
}

Manager::Row addRow(Node& parent, const char* name, Sprite icon) {
    Node& row = addPanel(parent, "ui/inset", {}, {820, 92}, name);
    row.addImage(icon, {-354, 0}, "Icon").setScale(0.66F);
    addIcon(row, "rack/arrow", {226, 0}, 52);
    return {row, addValue(row, "Caption", {-100, 0}, body({400, 76}, 34, Align::Left)),
            addValue(row, "From", {148, 0}, body({96, 60}, 44)),
            addValue(row, "To", {318, 0}, {56, {120, 66}, Colour::hex(0x358a22)})};
}

void addBuyDialog(Node& screen, Manager& manager) {
    auto [dialog, content] = addDialog(screen, {.name = "BuyUpgrade", .size = {980, 860}, .at = {0, -40}});
    manager.unlockItemDialogue = dialog;
    manager.itemTitle = titleOf(content);
    addCross(content, calls(manager, &Manager::clickOnCrossButtn, manager.unlockItemDialogue));

    addRays(content, {220, 170}, 430);
    manager.pictureNow = addShowcase(content, "Now", -250, 1.15F);
    manager.pictureNext = addShowcase(content, "Next", 220, 1.5F);
    content.addImage("rack/arrow", {-36, 150});

    Node& rows = content.addChild("Rows", {0, -110});
    rows.add<CentredRows>();
    manager.quatityInformationPart = addRow(rows, "Quantity", "ui/dish");
    manager.advantageInformationPart = addRow(rows, "Advantage", {});
    // The Advantage row is built with an empty sprite; this link lets the manager give it a
    // picture later. The lookup relies on the name "Icon" from addRow.
    manager.advantageIcon = manager.advantageInformationPart.node->find("Icon")->image();
    manager.advantageIcons = {Sprite{}, "ui/clock", "ui/coin", "kitchen/cupcake"};
    manager.buttons = addPurchaseButtons(content, "ui/coin", {0, -304}, calls(manager, &Manager::clickOnOkButton));
}

} // namespace

void addUpgradeScreen(Menu& menu) {
    Node& screen = menu.dialogs.addImage("rack/pantry", {}, "Upgrades").setTapArea(canvasSize).hide();
    auto& manager = screen.add<Manager>();
    manager.levelManager = menu.levelManager;
    // The capture creates the Racks node at once, ahead of the header and the dialogs, but no rack
    // is built until the manager calls this with a world.
    manager.buildRack = [&manager, &racks = screen.addChild("Racks")](int world) -> Node& {
        return addRack(racks, manager, world);
    };
    addHeader(screen.addChild("RackHeader"), manager);
    addBuyDialog(screen, manager);
    auto [dialog, text] =
        addLockedDialog(screen, "LockedUpgrade", [&manager](Dialog& shown) { manager.clickOnCrossButtn(shown); });
    manager.infoDialogue = dialog;
    manager.infoDialogueText = text;

    // These callbacks hold references to the manager and its animation, so they may be called only
    // while the screen exists.
    MapFeatures& features = menu.levelManager.features;
    features.checkIsAllItemsUpgraded = [&manager] { return manager.checkIsAllItemsUpgraded(); };
    features.isAnyRecomendationAvailabe = [&manager] { return manager.isAnyRecomendationAvailabe(); };
    features.upgradeAllITemStatus = calls(manager, &Manager::upgradeAllITemStatus);
    features.openUpgrades = [&manager](int level) { manager.open(level); };
    features.animateUpgradeArrow = calls(*manager.arrowNudge, &Component::setEnabled, true);
}

} // namespace saltmarrow
