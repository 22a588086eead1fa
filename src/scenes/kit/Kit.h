// The pieces every screen is built from. Positions are the piece's centre, in its parent's space.
//
//     auto [dialog, content] = kit::addDialog(root, {.name = "Alert", .title = "Alert", .size = {900, 600}});
//     kit::addText(content, "Are you sure?", {0, 60}, kit::body({700, 120}));
//     kit::addButton(content, {.name = "Yes", .text = "Yes", .at = {0, -170}}, kit::calls(menu, &MainMenu::quit));
#pragma once

#include "core/screens/Dialog.h"
#include "meta/localisation/LocalizedText.h"

namespace saltmarrow::kit {

using Action = std::function<void()>;

/// An action that calls a component's method for as long as the component exists.
template <class T, class Method, class... Args>
Action calls(T& component, Method method, Args... args) {
    return [target = Link<T>(component), method, args...] {
        if (target) std::invoke(method, *target, args...);
    };
}

// Text. It wraps and shrinks to fit its box.

struct TextStyle {
    float size = 36;
    Vec2 box;
    Colour colour = palette::ink;
    Align align = Align::Centre;
    bool outlined = false;
};

/// Dark text, for panels.
constexpr TextStyle body(Vec2 box, float size = 38, Align align = Align::Centre) {
    return {size, box, palette::ink, align, false};
}

/// Light text with a dark outline, for buttons, ribbons and pictures.
constexpr TextStyle bold(Vec2 box, float size = 44, Colour colour = palette::white) {
    return {size, box, colour, Align::Centre, true};
}

/// A translated label, on a node named after its key. Change it with setText.
Label& addText(Node& parent, std::string_view key, Vec2 at, const TextStyle& style);
/// A label that code fills, with a number or through setText.
Label& addValue(Node& parent, std::string name, Vec2 at, const TextStyle& style, std::string text = {});

// Pictures.

/// A nine-slice such as "ui/panel", "ui/inset", "ui/card" or "ui/pill", at any size.
Node& addPanel(Node& parent, Sprite sprite, Vec2 at, Vec2 size, std::string name = {});
/// A picture scaled to `side` pixels. The image is on the returned node, whose scale stays 1 for tweens.
Node& addIcon(Node& parent, Sprite sprite, Vec2 at, float side, std::string name = {});
/// Returns its label, named "Title"; `width` is that of the band between the tails.
Label& addRibbon(Node& parent, std::string_view key, Vec2 at, float width);
/// Returns the fill, which is empty.
Image& addBar(Node& parent, Vec2 at, float width, Sprite fill = "ui/bar-fill");
/// Returns the price's label.
Label& addPriceTag(Node& parent, Sprite currency, Vec2 at, float width = 220);

struct Pill {
    Node& node;
    /// Has an Animation that makes it jump.
    Node& icon;
    Label& amount;
};
Pill addCurrencyPill(Node& parent, std::string name, Sprite icon, Vec2 at, float width = 230);

// Buttons: green ones go on, gold ones spend, red ones leave.

enum class Tone { Green, Gold, Red, Blue, Grey };

struct ButtonLook {
    std::string name;
    /// A key; without one the label is left for code to fill, with a price say.
    std::string_view text;
    Sprite icon;
    Tone tone = Tone::Green;
    Vec2 at;
    float width = 340;
};
Button& addButton(Node& parent, const ButtonLook& look, Action onClick = {});
Label& labelOf(const Button& button);
Button& addRoundButton(Node& parent, std::string name, Sprite glyph, Tone tone, Vec2 at, Action onClick = {});

// Dialogs.

struct DialogLook {
    std::string name;
    /// A key for the ribbon; without one its label, "Title", is left for code to fill.
    std::string_view title;
    Vec2 size{900, 620};
    /// The scale its opening Pop ends at.
    float restScale = 1;
    /// What the cross, "Close", does. Without it there is no cross.
    Action onClose;
    Vec2 at{0, -20};
    /// A dim layer from addDim that several dialogs take turns on; by default each has its own.
    Node* dim = nullptr;
};

struct DialogParts {
    Dialog& dialog;
    /// In canvas pixels around the panel's centre, whatever the rest scale. The ribbon takes the top 70 of the panel
    /// and the frame 40 of every side.
    Node& content;
};

/// A hidden dim layer with a hidden dialog on it: panel, ribbon and cross.
DialogParts addDialog(Node& parent, const DialogLook& look);
/// The same with nothing drawn on it.
DialogParts addBareDialog(Node& parent, const DialogLook& look);
/// A hidden layer that darkens the screen and swallows taps.
Node& addDim(Node& parent, std::string name, float darkness = 0.66F);
/// Adds the cross to a dialog that had to be built before its action was known.
Button& addCross(Node& content, Action onClose);
Label& titleOf(const Node& content);

// Flourishes. Each plays whenever its node is shown.

Node& addRays(Node& parent, Vec2 at, float diameter);
Node& addSparkles(Node& parent, Vec2 at, Vec2 area);
Node& addConfettiBurst(Node& parent, Vec2 at, Spread direction = {30, 150});
Node& addConfettiRain(Node& parent);
/// Makes a node breathe, to draw the eye.
Node& addPulse(Node& node, float size = 1.06F);
/// A hand that keeps tapping at `at`, its wrist below and to the right.
Node& addPointingHand(Node& parent, Vec2 at);
/// The same hand lying on its side, the wrist to the right: for something with words under it.
Node& addHandFromRight(Node& parent, Vec2 at);

/// Shows a line, already translated, over every scene for a few seconds. It takes no taps.
void showToast(std::string text);

} // namespace saltmarrow::kit
