// The builders of the upgrade screen and of the boosts, and the pieces they share.
#pragma once

#include "scenes/kit/Kit.h"
#include "upgrades/PurchaseButtons.h"

namespace saltmarrow {

class GameManager;
struct Menu;
class UpgradeItemsManager;

void addUpgradeScreen(Menu& menu);
/// A world's cabinets, one for each of its counters, in a window that scrolls sideways.
Node& addRack(Node& parent, UpgradeItemsManager& manager, int world);

/// The four buttons of the target screen, and their dialogs.
void addBoosts(Menu& menu);
void addAutoServe(GameManager& game);

/// The buttons are "Buy", "GetMore" and "Free", all at `at`; what is missing shows to their left.
PurchaseButtons addPurchaseButtons(Node& content, Sprite currency, Vec2 at, const kit::Action& onConfirm);

struct LockedDialog {
    Dialog& dialog;
    Label& text;
};
/// Says why something cannot be had yet. Its cross and its "OK" both call `onClose` with the dialog.
LockedDialog addLockedDialog(Node& parent, std::string name, const std::function<void(Dialog&)>& onClose);

} // namespace saltmarrow
