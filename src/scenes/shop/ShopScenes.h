// The builders of the shop, the offers and the rewards.
#pragma once

#include "scenes/shop/Wares.h"

namespace saltmarrow {

class GameManager;
class Shop;
struct Menu;

/// Gives the local store the sheet on which it asks.
void setUpStoreSheet();

// On the map. The shop comes first, since rewards fly to its button.
Shop& addShop(Menu& menu);
void addOffers(Menu& menu);
void addCalendar(Menu& menu);
void addWheel(Menu& menu);
void addGiftBox(Menu& menu);
void addDelivery(Menu& menu, Shop& shop);

// In a kitchen, after its results screens.
void addShopDialog(Node& parent, GameManager& game);
void addLevelCompleteOffer(Node& parent, GameManager& game);

// Pieces of the map that they share.

/// Flies a prize to where the map keeps its kind.
std::function<void(Prize, Vec2 from)> prizeFlights(const Menu& menu);
std::function<void(const Pack&)> packFlights(const Menu& menu);
/// The next place for a button in the row of rewards, or of offers. A row closes its gaps as places come and go.
Node& addRewardPlace(const Menu& menu);
Node& addOfferPlace(const Menu& menu);
/// A picture on a coloured rosette; the caption, which code may fill, is its child "Caption".
Button& addRosette(Node& parent, std::string name, Sprite picture, Colour tint, std::string_view caption,
                   kit::Action onClick);
/// A hidden mark that calls for a tap.
Node& addReminder(Node& button);

} // namespace saltmarrow
