/*
 * Supplies the icon lists and the small picture and character builders that the display's other
 * builders share.
 */
#include "scenes/display/Display.h"

namespace saltmarrow {

std::vector<Sprite> taskIcons() {
    return {"ui/coin", "ui/dish", "ui/thumbs-up"};
}

// The list is indexed by side-rule code, so the blank first entry makes code 0 show nothing.
std::vector<Sprite> sideRuleIcons() {
    return {{}, "ui/no-burn", "ui/no-bin", "ui/no-angry"};
}

// Place and scale belong to the unnamed outer node, so a new sprite on the inner one keeps both.
Image& addIconSlot(Node& parent, std::string name, Vec2 at, float scale, Sprite first) {
    return parent.addChild({}, at).setScale(scale).addChild(std::move(name)).add<Image>(first);
}

SkeletonView& addCharacter(Node& parent, std::string_view rig, Vec2 at, std::string_view animation) {
    constexpr float closeUp = 1.9F;
    return parent.addChild(std::string(rig), at).setScale(closeUp).add<SkeletonView>(rig, animation);
}

} // namespace saltmarrow
