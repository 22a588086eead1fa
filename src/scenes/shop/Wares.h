// How goods and packs are shown, wherever they are sold or given.
#pragma once

#include "meta/shop/Packs.h"
#include "scenes/kit/Kit.h"

namespace saltmarrow {

using Furnisher = std::function<void(Node& room)>;

/// A node that is filled only when it is first shown, since most visits to a scene open none of these dialogs.
Node& addFurnishedOnce(Node& parent, Furnisher furnish);
/// The same, but emptied and filled again each time.
Node& addFurnishedEachTime(Node& parent, Furnisher furnish);
/// Lets the back key press the dialog's cross.
Node& withBackKey(Node& content);

Sprite iconOf(Good good);
/// A key of the language files.
std::string_view nameOf(Good good);
/// "300" for a currency and "x2" for the rest.
std::string amountOf(Prize prize);
/// A reward's picture, about `side` wide.
Node& addPrizePicture(Node& parent, Prize prize, Vec2 at, float side);
/// The pack heaped in its vessel; at scale 1 about 400 each way.
Node& addHoard(Node& parent, const Pack& pack, Vec2 at, float scale);
Colour tintOf(const Pack& pack);
/// A coloured backdrop for a picture.
Node& addStage(Node& parent, Colour tint, Vec2 at, Vec2 size);
/// Makes a node rise and sink gently.
Node& addBob(Node& node, float height = 10);

/// The size of a dialog that holds a bundle, and where that leaves room for buttons and for a countdown.
inline constexpr Vec2 bundleSize{1280, 760}, bundleButtonPlace{280, -244}, bundleClockPlace{-310, -250};
/// The hoard on the left and what is in it on the right.
void addBundle(Node& content, const Pack& pack);
/// "Buy", with the price on it.
Button& addBuyButton(Node& content, const Pack& pack, kit::Action onClick, Vec2 at = bundleButtonPlace,
                     float width = 440);
/// A dark plate with a clock on its left; the figures go at `clockFigures` on it.
Node& addClockPlate(Node& parent, Vec2 at);
inline constexpr Vec2 clockFigures{26, 0};

} // namespace saltmarrow
