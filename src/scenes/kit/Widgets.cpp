/*
 * Assembles the text, panels, bars, pills and buttons that scenes are made of, each as a node
 * under a parent the caller passes in. Larger pieces are composed of smaller ones: text goes
 * through addValue, and sized pictures through addPanel. A text key is applied with setText once
 * its label exists. The builders return the part a caller goes on to change, such as the label,
 * the fill or the button.
 */
#include "scenes/kit/Kit.h"

namespace saltmarrow::kit {

namespace {
constexpr float smallestText = 24;
constexpr float outlineShare = 0.085F;
constexpr float buttonHeight = 124;
/// The middle of a button's face, which stands above its lip.
constexpr float faceLift = 7;

Button& makeButton(Node& node, std::string_view shape, Tone tone, Action onClick) {
    // The tone's number is the index here, so the names must stay in the order of Tone; at()
    // throws for a number past the end.
    constexpr std::array tones{"green", "gold", "red", "blue", "grey"};
    const std::string sprite = fmt::format("ui/{}-{}", shape, tones.at(static_cast<std::size_t>(tone)));
    node.add<Image>(sprite);
    auto& button = node.add<Button>(std::move(onClick));
    // The pressed picture is found by name, so a new shape or tone needs a "-pressed" sprite
    // beside its plain one.
    button.pressedSprite = sprite + "-pressed";
    return button;
}
} // namespace

Label& addValue(Node& parent, std::string name, Vec2 at, const TextStyle& style, std::string text) {
    auto& label = parent.addChild(std::move(name), at).add<Label>(std::move(text), style.size, style.box);
    label.colour = style.colour;
    label.align = style.align;
    // Keeps the lower limit at 24 whatever the style: size 36 gives 24 / 36, about 0.67. Sizes of
    // 24 and below give 1, so the limit never exceeds the text's own size.
    label.smallestShare = std::min(1.F, smallestText / style.size);
    if (style.outlined) label.outlineWidth = style.size * outlineShare;
    return label;
}

Label& addText(Node& parent, std::string_view key, Vec2 at, const TextStyle& style) {
    Label& label = addValue(parent, std::string(key), at, style);
    setText(label, key);
    return label;
}

Node& addPanel(Node& parent, Sprite sprite, Vec2 at, Vec2 size, std::string name) {
    Node& panel = parent.addImage(sprite, at, std::move(name));
    panel.image().size = size;
    return panel;
}

Node& addIcon(Node& parent, Sprite sprite, Vec2 at, float side, std::string name) {
    const Vec2 native = sprite.size();
    // The longer side becomes `side` and the shape is kept: 200 by 100 at side 50 is drawn 50 by
    // 25. The sprite must have a size, as its longer side is the divisor.
    return addPanel(parent, sprite, at, native * (side / std::max(native.x, native.y)), std::move(name));
}

Label& addRibbon(Node& parent, std::string_view key, Vec2 at, float width) {
    constexpr Vec2 tails{136, 148};
    Node& ribbon = addPanel(parent, "ui/ribbon", at, tails + Vec2{width, 0}, "Ribbon");
    Label& title = addValue(ribbon, "Title", {0, 14}, bold({width - 50, 76}, 54));
    if (!key.empty()) setText(title, key);
    return title;
}

Image& addBar(Node& parent, Vec2 at, float width, Sprite fill) {
    Node& track = addPanel(parent, "ui/bar", at, {width, 52}, "Bar");
    Image& image = addPanel(track, fill, {}, {width - 11, 41}, "Fill").image();
    // Starts empty, so nothing of the fill shows until the caller raises fillAmount.
    image.fillAmount = 0;
    return image;
}

Label& addPriceTag(Node& parent, Sprite currency, Vec2 at, float width) {
    Node& tag = addPanel(parent, "ui/price-tag", at, {width, 72}, "PriceTag");
    addIcon(tag, currency, {60 - width / 2, 2}, 50);
    return addValue(tag, "Price", {36, 2}, body({width - 108, 50}, 36));
}

Pill addCurrencyPill(Node& parent, std::string name, Sprite icon, Vec2 at, float width) {
    Node& pill = addPanel(parent, "ui/pill", at, {width, 78}, std::move(name));
    Label& amount = addValue(pill, "Amount", {24, 5}, body({width - 92, 50}, 36), "0");
    Node& picture = addIcon(pill, icon, {22 - width / 2, 3}, 80, "Icon");
    picture.add<Animation>([](Tween& jump) { jump.scale(1.25F, 0.1F).scale(1, 0.25F, Ease::OutBack); });
    return {pill, picture, amount};
}

Button& addButton(Node& parent, const ButtonLook& look, Action onClick) {
    constexpr float margin = 28, iconSide = 62;
    Node& node = parent.addChild(look.name, look.at).setTapArea({look.width, buttonHeight - 8});
    Button& button = makeButton(node, "button", look.tone, std::move(onClick));
    // The node has an image only once makeButton has added it, so the size is set afterwards.
    node.image().size = Vec2{look.width, buttonHeight};

    // The icon takes 62 and a gap of 6 from the label. At width 300 the label is 300 - 56 - 68 =
    // 176 wide and moves 34 to the right, which keeps 28 free at the right edge.
    const float iconRoom = look.icon ? iconSide + 6 : 0;
    if (look.icon) addIcon(node, look.icon, {margin + (iconSide - look.width) / 2, faceLift}, iconSide, "Icon");
    Label& label =
        addValue(node, "Label", {iconRoom / 2, faceLift}, bold({look.width - 2 * margin - iconRoom, 76}, 42));
    if (!look.text.empty()) setText(label, look.text);
    return button;
}

// Relies on the child that addButton names "Label"; a button from addRoundButton has none.
Label& labelOf(const Button& button) {
    return button.node().find("Label")->label();
}

Button& addRoundButton(Node& parent, std::string name, Sprite glyph, Tone tone, Vec2 at, Action onClick) {
    Node& node = parent.addChild(std::move(name), at).setTapArea({108, 108});
    Button& button = makeButton(node, "round", tone, std::move(onClick));
    constexpr float largestGlyph = 68;
    // Small glyphs keep their own size and large ones shrink: a longer side of 50 stays 50, and
    // 120 becomes 68.
    addIcon(node, glyph, {0, 5}, std::min(largestGlyph, std::max(glyph.size().x, glyph.size().y)), "Icon");
    return button;
}

} // namespace saltmarrow::kit
