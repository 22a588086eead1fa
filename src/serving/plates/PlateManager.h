// The plate router: it decides which plate gets each cooked item, add-on and bun, and passes on what the plates have
// to tell the level. Plates of a kind take their turn in the order they were added.
#pragma once

#include "engine/Engine.h"
#include "serving/plates/Route.h"

namespace saltmarrow {

class CookingItem;
class GameManager;
class Plate;

class PlateManager : public Component {
public:
    Link<GameManager> gameManager;
    Link<Node> trash;
    /// The diner's bun tray and patty source; other counters have neither.
    Link<Node> BunButton, PattyButton;

    void addPlate(Plate& plate);
    const Links<Plate>& platesOf(PlateKind kind) const { return plates[static_cast<std::size_t>(kind)]; }
    /// The plate that would get a portion sent this way, if any.
    Plate* plateFor(const Route& route) const;

    /// False when no plate takes it.
    bool place(const Portion& portion, const Route& route);
    /// Frees the item's stove and uses the item up; with no plate for it, leaves it where it is.
    void placeCookingItemInPlate(CookingItem& item);
    /// Lays a loose bun on the first plate that has its main item and no first add-on.
    void placeBun(const Portion& bun, PlateKind kind);
    void onBunSelectedCallBack();
    /// Shakes the bun tray and the patty source: a topping needs a burger to go on.
    void hintAtBurger();
    void pressPulse(Node& source);

    void send(TutorialCue cue) const;
    void clickedOnPlate(Node& plateClicked);
    void itemIsInBin();
    void checkForBunusLevelFail();

    void upgradePlates();
    /// The diner's fish has reached its top level, which is served on a long plate.
    void changePLateImage();
    void autoServePowerUpisActive();
    void serveReadyItems();
    void doFreePlates();

private:
    void shake(const Link<Node>& button, Tween& shaking);

    std::array<Links<Plate>, plateKindCount> plates;
    Tween bunShake, pattyShake;
};

} // namespace saltmarrow
