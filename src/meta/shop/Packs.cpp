/*
 * Turns a pack's numbers into prizes and a price, and looks packs up by identifier.
 */
#include "meta/shop/Packs.h"

#include "engine/Engine.h"

#include <algorithm>

namespace saltmarrow {

std::vector<Prize> Pack::contents() const {
    std::vector<Prize> all{{Good::Gems, gems}, {Good::Coins, coins}, {Good::Tickets, tickets}};
    for (const Good boost : boostGoods) all.push_back({boost, boosts});
    // Unset amounts go: InventerPack keeps five prizes, 60 gems and 2 of each of the four boosts.
    std::erase_if(all, [](const Prize& prize) { return prize.amount == 0; });
    return all;
}

std::string Pack::price() const {
    // 205 cents become $2.05; without the padding it would read $2.5.
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

bool Pack::isSold() const {
    return soldFlag && store().isSet(soldFlag);
}

bool Pack::isAmong(std::span<const Pack> family) const {
    return std::ranges::find(family, *this) != family.end();
}

const Pack* packs::find(std::string_view sku) {
    // Static, because the returned pointer may lead into this array.
    static constexpr std::array singles{subSciptionOffer, subSciptionMegaOffer, BuffetSystemTickets, promotion};
    const std::span<const Pack> families[] = {coinPacks, gemPacks, offerPacks, timedOffers, singles};
    for (const std::span<const Pack> family : families)
        if (const auto found = std::ranges::find(family, sku, &Pack::sku); found != family.end()) return &*found;
    return nullptr;
}

} // namespace saltmarrow
