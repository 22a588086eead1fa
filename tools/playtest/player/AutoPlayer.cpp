/*
 * Plays a kitchen turn by turn until a condition holds or the time is up. A turn looks for a way
 * out of a dialog or, with none open, for a tutorial hint; failing that it asks Cook for a move,
 * and failing that it waits a moment. After each turn the customers' orders are compared with
 * those last seen, which is how served dishes are noticed. A kitchen has to be open when the
 * player is made.
 */
#include "playtest/player/AutoPlayer.h"

#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/Tutorial.h"
#include "playtest/WaysOut.h"

namespace saltmarrow {

namespace {

/// How long it waits before looking again, when there is nothing to do.
constexpr double glanceSeconds = 0.2;
constexpr double doubleTapGap = 0.15;
/// A spot on the back wall, where only a dialog's dim layer takes taps.
constexpr Vec2 bareWall{-950, 150};

GameManager& openKitchen() {
    auto* kitchen = scenes().find<GameManager>();
    if (!kitchen) throw Error("The automatic player needs a kitchen, but the scene is \"{}\"", scenes().currentName());
    return *kitchen;
}

} // namespace

AutoPlayer::AutoPlayer(Session& session, PlayStyle chosen)
    : game(session), style(chosen), kitchen(openKitchen()), cook(session, *kitchen) {}

// Running out of time counts as not won, as isSucceeded is then not even read. The rating dialog
// has to be gone as well, so the player keeps taking turns until it is.
bool AutoPlayer::playLevel(double limit) {
    return playUntil([this] { return kitchen->hasEnded && !game.shows("RateDialog"); }, limit) && kitchen->isSucceeded;
}

bool AutoPlayer::playUntil(const std::function<bool()>& done, double limit) {
    const double deadline = gameClock().realSeconds() + limit;
    while (!done()) {
        if (gameClock().realSeconds() >= deadline) return false;
        takeTurn();
        watchOrders();
    }
    return true;
}

void AutoPlayer::takeTurn() {
    Cook::Move move{isKitchenCovered() ? wayOutOfDialog() : whereTutorialPoints()};
    if (!move.target && !kitchen->isGameCompleted) move = cook.nextMove();
    if (move.target)
        tap(*move.target, move.doubleTap);
    else
        game.advance(glanceSeconds);
}

bool AutoPlayer::isKitchenCovered() const {
    return Input::targetAt(bareWall) != nullptr;
}

Node* AutoPlayer::wayOutOfDialog() const {
    if (style.buysOffers && game.canTap("OfferDialog/Buy")) return game.find("OfferDialog/Buy");
    return firstWayOut(game, waysOut::toTheCounter);
}

Node* AutoPlayer::whereTutorialPoints() {
    if (!Tutorial::instance) return nullptr;
    if (Tutorial::instance->dialogueBar->isShown()) return game.find("GotIt");
    // A lesson may leave a dish that nobody wants, and a buffet has no bin to put it in.
    if (isBuffetLevel(kitchen->levelNumber)) return nullptr;
    for (const Link<Node>& overlay : Tutorial::instance->bgsForTutorial) {
        // The hint followed last is passed over, so if tapping it changed nothing, the turn goes
        // to another hint or to Cook and not to the same spot again.
        if (!overlay || !overlay->isShown() || overlay == lastHintFollowed) continue;
        lastHintFollowed = overlay;
        return Input::targetAt(overlay->worldPosition());
    }
    return nullptr;
}

void AutoPlayer::tap(const Node& target, bool twice) {
    // The spot is taken before the first tap, which may move the target or remove it.
    const Vec2 at = Session::middleOf(target);
    const int count = twice ? 2 : 1;
    // A double tap costs the time of two: at 0.6 s a tap the turn lasts 1.2 s, and the gap of 0.15
    // s comes out of that, since the wait runs to a fixed moment.
    const double nextTurn = gameClock().realSeconds() + count * style.tapSeconds;
    game.tap(at);
    if (twice) {
        game.advance(doubleTapGap);
        game.tap(at);
    }
    taps += count;
    game.advance(std::max(0.0, nextTurn - gameClock().realSeconds()));
}

void AutoPlayer::watchOrders() {
    // The turn just taken may have left the kitchen.
    if (!kitchen) return;
    for (const Link<Customer>& guest : kitchen->customerManager->customer) {
        Order& before = ordersSeen[guest.get()];
        // An entry that has changed counts as served under its old name: if soup and tea become an
        // empty entry and tea, soup is added. A customer seen for the first time has an empty
        // order on record, so nothing is compared.
        for (std::size_t entry = 0; entry < std::min(before.size(), guest->orderID.size()); ++entry)
            if (before[entry] != guest->orderID[entry]) dishesServed.insert(before[entry]);
        before = guest->orderID;
    }
}

} // namespace saltmarrow
