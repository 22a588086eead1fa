/*
 * Works the upgrade screen by tapping its buttons and reading its labels. Every button goes
 * through press, which waits until it can be tapped and then gives the screen time to settle.
 * spend ties the rest together: it lists the offers, drops those that are unwanted or too dear,
 * and buys the cheapest until none is left or a purchase fails.
 */
#include "playtest/player/Shopper.h"

#include "upgrades/UpgradeCard.h"
#include "upgrades/UpgradeItemsManager.h"

#include <algorithm>
#include <cstdlib>

namespace saltmarrow {

namespace {

/// Long enough for a dialog to pop open or shut.
constexpr double settlingSeconds = 0.5;

/// "Free" reads as 0, in any language.
int numberOn(const Label& label) {
    return std::atoi(label.text.c_str());
}

// Looked up on each call and throws unless the screen is showing, so offers and coins may be asked
// for only while it is open.
const UpgradeItemsManager& screen() {
    const auto* shown = scenes().find<UpgradeItemsManager>();
    if (!shown || !shown->node().isShown()) throw Error("The upgrade screen is not open");
    return *shown;
}

} // namespace

void Shopper::press(std::string_view button) {
    if (!game.advanceUntil([&] { return game.canTap(button); }, 3)) throw Error("\"{}\" cannot be tapped", button);
    game.tap(button);
    game.advance(settlingSeconds);
}

bool Shopper::enter() {
    if (!game.shows("TargetScreen/Upgrade")) return false;
    press("TargetScreen/Upgrade");
    return true;
}

void Shopper::leave() {
    press("RackHeader/Close");
}

// Each pass follows the rack as it changes. From rack 2 to 4, the first loop presses at 2 and at
// 3, and the second then finds no higher rack showing.
void Shopper::turnToRack(int world) {
    for (int rack = 1; rack < world; ++rack)
        if (game.shows(fmt::format("Rack {}", rack))) press("NextRack");
    for (int rack = UpgradeItemsManager::rackCount; rack > world; --rack)
        if (game.shows(fmt::format("Rack {}", rack))) press("PreviousRack");
}

std::vector<Shopper::Offer> Shopper::offers() const {
    std::vector<Offer> found;
    for (int counter = 0; counter < counterCount; ++counter) {
        const Link<Node>& cabinet = screen().cabinets[counter];
        if (!cabinet || !cabinet->isShown()) continue;
        for (const UpgradeCard* card : cabinet->getAll<UpgradeCard>())
            if (card->priceInfo->isShown())
                found.push_back({card->node().name, static_cast<Counter>(counter), numberOn(*card->coinsInfoText)});
    }
    return found;
}

int Shopper::coins() const {
    return numberOn(*screen().coinsText);
}

void Shopper::pick(std::string_view name) {
    constexpr float inReach = 820, longestDrag = 1400;
    constexpr int mostDrags = 8;
    /// On the cabinets' top rail, where a tap only stops the glide.
    constexpr float railY = 350;
    const Node* card = game.find(name);
    if (!card) throw Error("The open rack has no \"{}\"", name);
    // The position is read again after every drag, since the cabinets have moved. A card at x =
    // 1000 gives a drag from 500 to -500; beyond 1400 the drag is cut to 700 on either side.
    for (int drags = 0; drags < mostDrags && std::abs(card->worldPosition().x) > inReach; ++drags) {
        const float half = std::clamp(card->worldPosition().x, -longestDrag, longestDrag) / 2;
        game.drag({half, railY}, {-half, railY});
        game.tap(Vec2{0, railY});
    }
    press(name);
}

bool Shopper::buy(std::string_view name) {
    pick(name);
    const bool canPay = !game.shows("BuyUpgrade/GetMore");
    // The dialog offers one of three ways on: close it when coins are short, otherwise Buy, or
    // Free when there is no Buy button.
    press(!canPay ? "BuyUpgrade/Close" : game.shows("BuyUpgrade/Buy") ? "BuyUpgrade/Buy" : "BuyUpgrade/Free");
    return canPay;
}

int Shopper::spend(const std::function<bool(const Offer&)>& wanted) {
    for (int bought = 0;; ++bought) {
        // Read anew after each purchase, as both the prices and the coins may have changed.
        std::vector<Offer> choice = offers();
        std::erase_if(choice, [&](const Offer& offer) { return offer.price > coins() || !wanted(offer); });
        if (choice.empty() || !buy(std::ranges::min(choice, {}, &Offer::price).name)) return bought;
    }
}

} // namespace saltmarrow
