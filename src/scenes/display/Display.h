// The builders of what lies over a kitchen: its display, its dialogs and its tutorial. addKitchenUi calls them all.
#pragma once

#include "core/kitchen/GameManager.h"
#include "scenes/kit/Kit.h"

namespace saltmarrow {

/// The place that the top bar leaves free in the controller's gamePlayUI. Boost icons go down the left edge.
inline constexpr Vec2 autoServeButtonPlace{750, 480};

/// By task, and by side-rule code.
std::vector<Sprite> taskIcons();
std::vector<Sprite> sideRuleIcons();
/// An image whose sprite code will choose, shown at `scale` of its own size.
Image& addIconSlot(Node& parent, std::string name, Vec2 at, float scale, Sprite first = {});
/// The chef or a customer, leaning in from the bottom of the screen.
SkeletonView& addCharacter(Node& parent, std::string_view rig, Vec2 at, std::string_view animation);

void addTutorial(Node& parent, GameManager& game);
void addTopBar(Node& parent, GameManager& game);
void addWallet(Node& parent, GameManager& game);
void addResultsScreens(Node& parent, GameManager& game);
void addOfferDialog(Node& parent, GameManager& game);
void addRateDialog(GameManager& game);
void addPauseDialogs(Node& parent, UiMAnager& display);
void addWelcome(Node& parent, UiMAnager& display);
void addStory(Node& parent, Counter counter, Node& backstage);
void addLoadingCover(Node& parent, UiMAnager& display);

} // namespace saltmarrow
