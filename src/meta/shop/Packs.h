// Every pack that the store sells: its identifier, its price and what it holds.
#pragma once

#include "core/data/Key.h"
#include "core/data/RemoteValues.h"
#include "meta/shop/Goods.h"

#include <span>
#include <vector>

namespace saltmarrow {

// Describes packs as constant data, grouped into families. A pack is known by its sku alone: find
// uses it to match a finished purchase, and equality compares nothing else, so two packs must not
// share one. The amounts become prizes through contents, and soldFlag names the store entry that
// isSold reads. The fields are filled by position in timed and in declared order elsewhere, so
// their order matters.
struct Pack {
    std::string_view sku;
    /// What its design events begin with.
    std::string_view analyticsName;
    /// A key of the language files.
    std::string_view title;
    // Whole cents, so nothing is rounded; price writes 99 as $0.99.
    int cents = 0;
    // Zero means that the pack has none, and contents leaves it out.
    int coins = 0, gems = 0, tickets = 0;
    /// So many of each of the four.
    int boosts = 0;
    /// Set by the purchase of a pack that is offered only until it is bought.
    Key soldFlag = nullptr;

    // Built anew on each call, in the order gems, coins, tickets, boosts.
    std::vector<Prize> contents() const;
    std::string price() const;
    // False for a pack without a soldFlag, however often it is bought.
    bool isSold() const;
    bool isAmong(std::span<const Pack> family) const;
    bool operator==(const Pack& other) const { return sku == other.sku; }
};

namespace packs {
// clang-format off
inline constexpr std::array<Pack, 6> coinPacks{{
    {.sku = "coinPackOf300",   .analyticsName = "iApp_coins300",   .title = "Coins", .cents = 99,   .coins = 300},
    {.sku = "coinPackOf500",   .analyticsName = "iApp_coins500",   .title = "Coins", .cents = 149,  .coins = 500},
    {.sku = "coinPackOf1000",  .analyticsName = "iApp_coins1000",  .title = "Coins", .cents = 249,  .coins = 1000},
    {.sku = "coinPackOf3000",  .analyticsName = "iApp_coins3000",  .title = "Coins", .cents = 599,  .coins = 3000},
    {.sku = "coinPackOf5000",  .analyticsName = "iApp_coins5000",  .title = "Coins", .cents = 899,  .coins = 5000},
    {.sku = "coinPackOf10000", .analyticsName = "iApp_coins10000", .title = "Coins", .cents = 1499, .coins = 10000},
}};

// No soldFlag here, so a gem pack does not become sold.
inline constexpr std::array<Pack, 5> gemPacks{{
    {.sku = "gemsPackOf100",  .analyticsName = "iApp_gems100",  .title = "Gems", .cents = 199,  .gems = 100},
    {.sku = "gemsPackOf500",  .analyticsName = "iApp_gems500",  .title = "Gems", .cents = 699,  .gems = 500},
    {.sku = "gemsPackOf1000", .analyticsName = "iApp_gems1000", .title = "Gems", .cents = 1199, .gems = 1000},
    {.sku = "gemsPackOf2000", .analyticsName = "iApp_gems2000", .title = "Gems", .cents = 1999, .gems = 2000},
    {.sku = "gemsPackOf5000", .analyticsName = "iApp_gems5000", .title = "Gems", .cents = 3999, .gems = 5000},
}};

// The order counts: boostPacks takes all but the first two, and boostPackOnOffer offers the first
// of those unsold. As boosts counts each kind, offerPack3 holds 16 in all.
inline constexpr std::array<Pack, 6> offerPacks{{
    {.sku = "offerPack1", .analyticsName = "Offer1", .title = "Beach Bucket",    .cents = 199, .coins = 500,  .gems = 100, .soldFlag = "isOfferPackOneSell_?"},
    {.sku = "offerPack2", .analyticsName = "Offer2", .title = "Pearl of a Deal", .cents = 699, .coins = 1500, .gems = 500, .soldFlag = "isOfferPackTwoSell_?"},
    {.sku = "offerPack3", .analyticsName = "Offer3", .title = "Picnic Basket",   .cents = 299, .boosts = 4,  .soldFlag = "isOfferPackThreeSell_?"},
    {.sku = "offerPack4", .analyticsName = "Offer4", .title = "Chef's Special",  .cents = 399, .boosts = 6,  .soldFlag = "isOfferPackFourSell_?"},
    {.sku = "offerPack5", .analyticsName = "Offer5", .title = "Harbour Crate",   .cents = 499, .boosts = 8,  .soldFlag = "isOfferPackFiveSell_?"},
    {.sku = "offerPack6", .analyticsName = "Offer6", .title = "Captain's Chest", .cents = 499, .boosts = 12, .soldFlag = "isOfferPackSixSell_?"},
}};
// A view of offerPack3 to offerPack6, not a copy. A pack put in before them would shift what it
// covers.
inline constexpr std::span<const Pack> boostPacks = std::span(offerPacks).subspan(2);

/// The identifier of a timed offer is also its key in the store, which a purchase sets as the end of its time does.
constexpr Pack timed(Key id, std::string_view title, int cents, int coins, int gems, int tickets, int boosts) {
    // The id fills sku, analyticsName and soldFlag, so isSold reads the entry StarterPack for the
    // pack of that name.
    return {id, id, title, cents, coins, gems, tickets, boosts, id};
}

// The LightPack row reads as 149 cents, 500 coins and one of each boost.
inline constexpr std::array timedOffers{
    //                                    cents  coins  gems tickets boosts
    timed("StarterPack",  "Starter Pack",    99,   600,   40,  0,  0),
    timed("InventerPack", "Inventor Pack",  199,     0,   60,  0,  2),
    timed("IconicPack",   "Iconic Pack",    499,  2500,  200,  3,  0),
    timed("LightPack",    "Light Pack",     149,   500,    0,  0,  1),
    timed("ExcelPack",    "Master Pack",    699,  3000,  150,  0,  4),
    timed("SingularPack", "Singular Pack",  399,     0,  350,  5,  0),
    timed("IdealPack",    "Ideal Pack",     599,  4000,    0,  5,  3),
    timed("FortunePack",  "Fortune Pack",  1499, 10000,  800,  0,  5),
};

// Holds 1000 coins and 8 boosts, but PackSeller::grant pays them from here only when there is no
// GameSubscriptionHandler.
inline constexpr Pack subSciptionOffer{.sku = "subSciptionOffer", .analyticsName = "SubscriptionInApp", .title = "Daily Delivery", .cents = 299, .coins = 1000, .boosts = 2};
// Paid from these amounts in either case; a handler then adds its dialogue.
inline constexpr Pack subSciptionMegaOffer{.sku = "subSciptionMegaOffer", .analyticsName = "MegaSubscriptionInApp", .title = "Mega Delivery", .cents = 1599, .coins = 10000, .boosts = 10};
// The event that MapPurchases logs for it has the 10 written into its name, apart from this
// amount.
inline constexpr Pack BuffetSystemTickets{.sku = "BuffetSystemTickets", .analyticsName = "BuffetTickets", .title = "Tickets", .cents = 199, .tickets = 10};
// clang-format on

inline constexpr Pack promotion{.sku = "remoteOffer",
                                .analyticsName = "remoteOffer",
                                .title = RemoteValues::GetInappValue_Title,
                                .cents = RemoteValues::Get_Price,
                                .gems = RemoteValues::Get_Gems,
                                .boosts = RemoteValues::Get_NoOfBoosts,
                                .soldFlag = "remoteOffer"};

/// None for an identifier that no pack has.
const Pack* find(std::string_view sku);
} // namespace packs

} // namespace saltmarrow
