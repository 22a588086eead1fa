// The automatic player's head: it looks at the order bubbles and at what lies on the counter, and names the next thing
// worth tapping. It knows no level and no counter, only the dish lists and where each tap sends its food.
#pragma once

#include "core/kitchen/GameManager.h"
#include "playtest/Session.h"

#include <map>
#include <set>

namespace saltmarrow {

class CookingItem;
class Plate;
struct Route;

class Cook {
public:
    struct Move {
        Node* target = nullptr;
        bool doubleTap = false;
    };

    Cook(const Session& session, GameManager& level) : game(session), kitchen(level) {}

    /// Without a target when it is best to wait.
    Move nextMove();

private:
    void readOrders();
    void shareOutPlates();

    // Each finds something to tap, or nothing.
    Node* takeOffHeat(float burnShare) const;
    Node* serve() const;
    Node* dress() const;
    Node* cook(int spare) const;
    Node* layBun() const;
    Node* prepareSide(int spare) const;
    Node* startMachine(int spare) const;
    Node* clearBurnt() const;
    Node* unwantedPlate() const;

    Node* ifReachable(Node& node) const { return game.canTap(node) ? &node : nullptr; }
    bool isShortOfBuns() const;
    bool isOrdered(std::string_view dish) const;
    /// Portions of an ingredient that the open orders need and no plate holds yet.
    int stillNeeded(std::string_view ingredient) const;
    bool isWorthSending(const std::string& ingredient, const Route& route) const;
    int onStoves(const CookingItem& source) const;
    bool hasRoomFor(const CookingItem& source) const;
    bool mayUseBin() const;

    const Session& game;
    Link<GameManager> kitchen;
    /// The dishes in the bubbles, most urgent first, and those of them that no plate is being built for.
    std::vector<std::string> wanted, unstarted;
    bool isPressed = false;
    /// What each plate is going to be.
    std::map<const Plate*, std::string> plans;
    /// Dishes and ingredients that this level has asked for, and so is likely to ask for again.
    std::set<std::string, std::less<>> popular;
};

} // namespace saltmarrow
