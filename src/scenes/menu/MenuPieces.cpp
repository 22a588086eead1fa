/*
 * Holds the Menu methods that tie buttons and dialogs to MapPopups and to levels, and the pieces
 * that several menu builders share. addPopup builds a dialog and registers it under its Popup
 * value, and shows and closes make the actions that open and close it by that value. The free
 * functions add a ready-made piece to a parent and mostly return it for further changes.
 */
#include "scenes/menu/Menu.h"

#include "core/map/Level.h"
#include "core/map/LevelManager.h"
#include "meta/menu/SettingsMenu.h"
#include "meta/menu/SmallComponents.h"
#include "platform/ServiceSettings.h"

namespace saltmarrow {

using namespace kit;

Action Menu::shows(Popup popup) const {
    // Popups that need a message have no plain open operation, so asking for one fails while the
    // menu is built and not at the tap.
    const MapPopups::Operation open = MapPopups::operationsOf(popup).open;
    if (!open) throw Error("no button opens that popup, which needs a message");
    return calls(popups, open);
}

Action Menu::closes(Popup popup) const {
    return calls(popups, MapPopups::operationsOf(popup).close);
}

// Overwrites the look's restScale, but keeps an onClose that the caller has set. The dialog is
// stored by popup, so a second call for the same value replaces the first entry.
Node& Menu::addPopup(Popup popup, DialogLook look) const {
    const bool isAlert = popup == Popup::Information || popup == Popup::NoJobAvailable;
    look.restScale = MapPopups::restScaleOf(popup);
    if (!look.onClose) look.onClose = closes(popup);
    const DialogParts parts = addDialog(isAlert ? alerts : dialogs, look);
    popups.dialogs[popup] = parts.dialog;
    return parts.content;
}

Level& Menu::leadToLevel(Node& button, Level& level, int levelNumber) const {
    level.levelManager = levelManager;
    level.levelNumber = levelNumber;
    button.add<Button>(calls(level, &Level::selectLevel));
    return level;
}

Node& addRestaurant(Node& parent, int world, Vec2 at, float scale) {
    return parent.addImage(fmt::format("restaurants/world{}", world), at).setScale(scale);
}

// Takes worlds 1 to 4; `at` throws for others, including 0, which wraps to a huge index. The view
// points into string literals and so outlives the call.
std::string_view nameOfWorld(int world) {
    constexpr std::array names{"Sunny Beach", "Blossom Harbour", "Golden Fields", "Lantern Bay"};
    return names.at(static_cast<std::size_t>(world - 1));
}

Button& addWorldCard(Node& parent, int world, Vec2 at, Action onClick, Vec2 size) {
    // The beach fills the top of the card; the restaurant stands on its sand, the words go under it.
    constexpr float fullHeight = 256, margin = 12, top = 14;
    const auto index = static_cast<std::size_t>(world - 1);
    // At the default 330 x 400 the view is 256 high, its bottom is at -70 and share is 1, so the
    // restaurant stands at -44 and the name at -104. Other heights scale the restaurant with the
    // view, and the height must stay above 144.
    const float viewHeight = size.y - 144, viewBottom = size.y / 2 - top - viewHeight, share = viewHeight / fullHeight;
    Node& card = addPanel(parent, "ui/card", at, size, fmt::format("World {}", world)).setTapArea(size);
    addBeachView(card, {0, viewBottom + viewHeight / 2}, {size.x - 2 * margin, viewHeight});
    addRestaurant(card, world, {0, viewBottom + 26 * share}, 0.48F * share);
    addText(card, nameOfWorld(world), {0, viewBottom - 34}, body({size.x - 40, 56}, 30));
    Label& levels = addValue(card, "Levels", {0, -size.y / 2 + 46}, {26, {size.x - 30, 36}, palette::teal});
    setText(levels, "Levels {0} - {1}", worldTable[index].firstLevel, worldTable[index].lastLevel);
    return card.add<Button>(std::move(onClick));
}

Button& addCaptionedButton(Node& parent, std::string name, std::string_view caption, Sprite glyph, Tone tone, Vec2 at,
                           Action onClick) {
    Button& button = addRoundButton(parent, std::move(name), glyph, tone, at, std::move(onClick));
    addText(button.node(), caption, {0, -60}, bold({152, 36}, 26)).node().name = "Caption";
    return button;
}

Label& addHint(Node& parent, std::string name, std::string_view key, Vec2 at, float width) {
    Node& bubble = addPanel(parent, "map/hint", at, {width, 116}, std::move(name)).hide();
    Label& line = addValue(bubble, "Line", {0, 4}, body({width - 70, 84}, 32));
    // An empty key leaves the label blank for the caller to fill.
    if (!key.empty()) setText(line, key);
    return line;
}

Node& addTail(Node& bubble, float x) {
    constexpr float shadow = 12;
    // Raised by the depth of the shadow, so the tail meets the bubble itself and not the lower
    // edge of its picture.
    bubble.addImage("map/hint-tail", {x, bubble.image().bounds().min.y + shadow});
    return bubble;
}

Node& addBeachView(Node& parent, Vec2 at, Vec2 size) {
    // The part of the picture between its bunting and its starfish.
    constexpr float height = 720, middle = -40, frame = 14;
    const Vec2 inside = size - Vec2{2 * frame, 2 * frame};
    // The larger ratio makes the picture cover the window both ways, and the clip cuts off the
    // rest. Inside a 306 x 256 view the height ratio is 228 / 720, about 0.32.
    const float scale = std::max(inside.x / canvasSize.x, inside.y / height);
    Node& view = addPanel(parent, "ui/inset", at, size);
    Node& window = view.addChild("Beach");
    window.clip = Rect::centred(inside);
    window.addImage("lands/terrace", {0, -middle * scale}).setScale(scale);
    return view;
}

Node& addBobbing(Node& node) {
    constexpr float rise = 16, seconds = 0.55F;
    // The height is read now and captured by value, so place the node before calling this; a later
    // change of y is undone by the loop.
    const float y = node.position.y;
    node.add<Animation>(
        [y](Tween& bob) { bob.moveY(y + rise, seconds, Ease::InOutSine).moveY(y, seconds, Ease::InOutSine).loop(); },
        true);
    return node;
}

Node& addChefWindow(Node& parent, Vec2 at, Vec2 size, std::string_view mood) {
    constexpr float heightWithHat = 420;
    Node& window = parent.addChild("Chef", at);
    window.clip = Rect::centred(size);
    // The rig's origin is on the lower edge of the window, and the scale fits 420 units into its
    // height: a window 210 high gives 0.5.
    window.addChild("Rig", {0, -size.y / 2}).setScale(size.y / heightWithHat).add<SkeletonView>("chef", mood);
    return window;
}

Button& addShine(Button& button) {
    const Vec2 face{button.node().image().bounds().width() - 44, 80};
    Node& window = button.node().addChild("Shine", {0, 8});
    window.clip = Rect::centred(face);
    // First among the children, so the gleam passes behind the button's caption and icon.
    window.setSiblingIndex(0);
    auto& effect = window.add<ButtonShineEffect>();
    effect.shinyEffect = window.addImage("map/shine").hide();
    // The gleam crosses the middle half of this width, and so begins and ends out of sight.
    effect.width = 2 * face.x + 160;
    return button;
}

Node& addSoundSwitch(Node& parent, bool isMusic, Vec2 at) {
    Button& button =
        addRoundButton(parent, isMusic ? "Music" : "Sound", isMusic ? "ui/music" : "ui/sound", Tone::Blue, at);
    auto& toggle = button.node().add<SoundSwitch>();
    toggle.kind = isMusic ? SoundSwitch::Kind::Music : SoundSwitch::Kind::Sound;
    toggle.offMark = button.node().addImage("ui/off", {0, 5}, "Off");
    button.onClick = calls(toggle, &SoundSwitch::toggle);
    return button.node();
}

void addLinkButton(Node& parent, std::string_view address, const ButtonLook& look, Action open) {
    const std::string link = serviceSetting(fmt::format("addresses/{}", address));
    if (link.empty()) return;
    // The link is captured by value, since the local string is gone by the time of the tap. When
    // `open` is given, the address merely decides whether the button exists.
    if (!open) open = [link] { SettingsMenu::clickOnLinkButtons(link); };
    addButton(parent, look, std::move(open));
}

} // namespace saltmarrow
