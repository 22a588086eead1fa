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

    /// Frees the item's stove and uses the item up; with no plate for it, leaves it where it is.
    void placeCookingItemInPlate(CookingItem& item);
    /// A portion of a vegetable, sauce or sweet, from that source on the shelf. With no plate for it, it is lost.
    void adAdOn(const Portion& portion, const Route& route, Node& source);
    void onBunSelectedCallBack();

    // A loose bun goes to the first plate of a kind that has its main item and no first add-on.
    void placePattyBun(const Portion& bun) { placeBun(bun, PlateKind::PattyPlate); }
    void placeSausageBun(const Portion& bun) { placeBun(bun, PlateKind::FishPlate); }
    void placeEggBun(const Portion& bun) { placeBun(bun, PlateKind::EggPlate); }
    void placePanCakeBun(const Portion& bun) { placeBun(bun, PlateKind::PanCakePlate); }
    void placeCakeBun(const Portion& bun) { placeBun(bun, PlateKind::CakePlate); }

    /// Moves what waits on a staging plate of that kind to a dish; false when none takes it.
    bool placeStagedItem(const Portion& portion, PlateKind staging) { return place(portion, routeFrom(staging)); }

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
    /// False when no plate takes it.
    bool place(const Portion& portion, const Route& route);
    void placeBun(const Portion& bun, PlateKind kind);
    // Hints that a bun, or a patty, has to come first.
    void MoveAndShakeAnimBun() { shake(BunButton, bunShake); }
    void MoveAndShakeAnimPatty() { shake(PattyButton, pattyShake); }
    void shake(const Link<Node>& button, Tween& shaking);
    void pressPulse(Node& source);

    std::array<Links<Plate>, plateKindCount> plates;
    Tween bunShake, pattyShake;
};

} // namespace saltmarrow
