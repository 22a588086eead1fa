/*
 * Builds dialogs in layers: a dim, the dialog's node, its content, and on that the panel, ribbon
 * and cross. The dim and the dialog both start hidden, so both must be shown.
 */
#include "scenes/kit/Kit.h"

namespace saltmarrow::kit {

Node& addDim(Node& parent, std::string name, float darkness) {
    Node& dim = addPanel(parent, {}, {}, canvasSize, std::move(name));
    dim.image().colour = Colour::hex(0x1d1230, darkness);
    dim.tapTarget = true;
    return dim.hide();
}

DialogParts addBareDialog(Node& parent, const DialogLook& look) {
    Node& dim = look.dim ? *look.dim : addDim(parent, look.name + "Dim");
    Node& node = dim.addChild(look.name, look.at).setScale(look.restScale).hide();
    // The inverse scale cancels the node's: at a rest scale of 0.8 the content gets 1.25. The rest
    // scale must not be 0.
    return {node.add<Dialog>(), node.addChild("Content").setScale(1 / look.restScale)};
}

DialogParts addDialog(Node& parent, const DialogLook& look) {
    const DialogParts parts = addBareDialog(parent, look);
    addPanel(parts.content, "ui/panel", {}, look.size, "Panel");
    addRibbon(parts.content, look.title, {0, look.size.y / 2 - 18}, std::clamp(look.size.x - 360, 360.F, 760.F));
    if (look.onClose) addCross(parts.content, look.onClose);
    return parts;
}

Button& addCross(Node& content, Action onClose) {
    // Needs the child that addDialog names "Panel"; a bare dialog has none.
    const Vec2 corner = content.find("Panel")->image().bounds().max;
    return addRoundButton(content, "Close", "ui/close", Tone::Red, corner - Vec2{34, 34}, std::move(onClose));
}

Label& titleOf(const Node& content) {
    return content.find("Title")->label();
}

} // namespace saltmarrow::kit
