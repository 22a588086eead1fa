/*
 * Lays out the parts that the upgrade and boost dialogs share: the set of purchase buttons and the
 * notice that something is locked. Both return links to what they made, and the caller's
 * controller decides what is visible.
 */
#include "scenes/upgrades/UpgradeScenes.h"

namespace saltmarrow {

using namespace kit;

// Two arrangements share the space: Buy or Free alone at `at`, or the missing amount 205 to its
// left with Shop 205 to its right. The three buttons run the same action, so onConfirm must work
// out which case applies.
PurchaseButtons addPurchaseButtons(Node& content, Sprite currency, Vec2 at, const Action& onConfirm) {
    constexpr float width = 380;
    constexpr Vec2 aside{205, 0};
    const Button& buy = addButton(content, {"Buy", {}, currency, Tone::Gold, at, width}, onConfirm);
    Node& missing = content.addChild("Missing", at - aside);
    addText(missing, "You still need", {0, 40}, body({width, 40}, 30));
    addIcon(missing, currency, {-84, -16}, 60);
    return {.buyButton = buy.node(),
            .shopButton =
                addButton(content, {"GetMore", "Shop", "ui/plus", Tone::Green, at + aside, width}, onConfirm).node(),
            .freeButton = addButton(content, {"Free", "Free", {}, Tone::Green, at, width}, onConfirm).node(),
            .priceText = labelOf(buy),
            .moreCoinsRequiredObject = missing,
            .textOfInformation = addValue(missing, "Amount", {60, -16}, {52, {200, 60}, palette::red, Align::Left})};
}

LockedDialog addLockedDialog(Node& parent, std::string name, const std::function<void(Dialog&)>& onClose) {
    auto [dialog, content] = addDialog(parent, {.name = std::move(name), .title = "Locked", .size = {860, 560}});
    // The cross and OK share this closure, which keeps its own copy of onClose and a link to the
    // dialog.
    const Action close = [onClose, shown = Link<Dialog>(dialog)] { onClose(*shown); };
    addCross(content, close);
    addIcon(content, "ui/lock", {0, 120}, 110);
    addButton(content, {.name = "OK", .text = "OK", .at = {0, -156}}, close);
    return {dialog, addValue(content, "Reason", {0, -10}, body({720, 110}, 44))};
}

} // namespace saltmarrow
