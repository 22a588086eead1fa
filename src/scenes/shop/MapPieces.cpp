/*
 * Places buttons in the map's two rows and sends pictures of prizes flying to the counters and
 * buttons that stand for them. A row is made when its first place is asked for, and lines up again
 * whenever a place is shown or hidden. The flight functions look up their targets when they are
 * created, so the "Shop" and "Buffet" buttons must already be on the map by then.
 */
#include "scenes/shop/ShopScenes.h"

#include "core/screens/Rewards.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/menu/SmallComponents.h"
#include "scenes/menu/Menu.h"

namespace saltmarrow {

using namespace kit;

namespace {
struct Destinations {
    Link<Component> owner;
    Link<Node> coins, gems, tickets, boosts;

    explicit Destinations(const Menu& menu)
        : owner(menu.ui), coins(menu.ui.coins.pulse->node()), gems(menu.ui.gems.pulse->node()),
          tickets(menu.mapButtons.find("Buffet")), boosts(menu.mapButtons.find("Shop")) {}

    // The number of icons is capped, not the prize: 300 coins send 8, three boosts send 2, a
    // single ticket sends 1.
    void fly(Prize prize, Vec2 from, float delay) const {
        constexpr int mostOfACurrency = 8, mostOfTheRest = 2;
        const bool isCurrency = prize.good == Good::Coins || prize.good == Good::Gems;
        flyToCounter(*owner, {.icon = iconOf(prize.good),
                              .from = from,
                              .counter = of(prize.good),
                              .count = std::min(prize.amount, isCurrency ? mostOfACurrency : mostOfTheRest),
                              .seconds = 1,
                              .delay = delay});
    }

    Link<Node> of(Good good) const {
        switch (good) {
        case Good::Coins: return coins;
        case Good::Gems: return gems;
        case Good::Tickets: return tickets;
        // The boosts have no counter on the map, so they fly to the button of the shop that sells
        // them.
        default: return boosts;
        }
    }
};

// Positions are offsets from the first place, because the row node itself stands there. Hidden
// places take no index: with the second of three hidden, the third moves to offset 1. Both rows
// use the spacing of the offers.
void closeGaps(const Node& row) {
    for (int index = 0; Node * place : row.children())
        if (place->isActive()) place->position = Menu::offerPlace(index++) - Menu::offerPlace(0);
}

Node& addPlace(const Menu& menu, const std::string& rowName, Vec2 firstPlace) {
    Link<Node> row = menu.mapButtons.find(rowName);
    if (!row) row = menu.mapButtons.addChild(rowName, firstPlace);
    auto& relay = row->addChild("Place").add<OnEnableDisable>();
    // Showing or hiding the returned place is enough to lay out the row; callers never position it
    // themselves.
    relay.OnEnableAction = relay.OnDisableAction = [row] {
        if (row) closeGaps(*row);
    };
    return relay.node();
}
} // namespace

std::function<void(Prize, Vec2)> prizeFlights(const Menu& menu) {
    return [to = Destinations(menu)](Prize prize, Vec2 from) { to.fly(prize, from, 0); };
}

std::function<void(const Pack&)> packFlights(const Menu& menu) {
    return [to = Destinations(menu)](const Pack& pack) {
        for (float order = 0; const Prize prize : pack.contents()) {
            // The first prize starts at x = -200 without delay, the fifth at x = 240 after 0.4
            // seconds.
            to.fly(prize, {110 * order - 200, 0}, 0.1F * order);
            ++order;
        }
    };
}

Node& addRewardPlace(const Menu& menu) {
    return addPlace(menu, "RewardRow", Menu::rewardPlace(0));
}

Node& addOfferPlace(const Menu& menu) {
    return addPlace(menu, "OfferRow", Menu::offerPlace(0));
}

Button& addRosette(Node& parent, std::string name, Sprite picture, Colour tint, std::string_view caption,
                   Action onClick) {
    Node& button = parent.addImage("ui/rosette", {}, std::move(name)).setTapArea({132, 140});
    button.image().colour = tint;
    addIcon(button, "ui/glow", {}, 150);
    addIcon(button, picture, {0, 4}, 82, "Icon");
    Label& label = addValue(button, "Caption", {0, -60}, bold({152, 36}, 26));
    // Without a caption the label still exists, blank, so that a caller can find it and fill it
    // later.
    if (!caption.empty()) setText(label, caption);
    return button.add<Button>(std::move(onClick));
}

Node& addReminder(Node& button) {
    return addPulse(button.addImage("map/alert", {46, 46}, "Reminder"), 1.2F).hide();
}

} // namespace saltmarrow
