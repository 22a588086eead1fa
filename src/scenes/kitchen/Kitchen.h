// The frame that a counter is built into: the kitchen's layers and its managers, linked up and still empty.
#pragma once

#include "core/kitchen/GameManager.h"

namespace saltmarrow {

/// Every layer has its origin at the centre of the canvas.
struct Kitchen {
    Node& room;    ///< Behind the customers.
    Node& counter; ///< In front of them: the worktop and everything on it.
    Node& trash;   ///< The bin. It lies over the counter; move it to where it belongs.

    GameManager& gameManager;
    StoveManager& stoveManager;
    CookingItemManager& cookingItemManager;
    PlateManager& plateManager;
    AddOnManager& addOnManager;
    GlassHolderManager& glassHolderManager;
    HolderManager& holderManager;
};

/// Adds the sprites "room" and "worktop" of a sheet. A counter calls it first.
void addBackdrops(Kitchen& kitchen, std::string_view sheet);

using CounterBuilder = void (*)(Kitchen&);

/// Defines the four kitchen scenes.
void defineKitchenScenes();
/// Builds the kitchen for ItemsEconomy::level(), with that level's counter alone.
void buildKitchenScene(Node& root);
/// The same frame around any counter.
void buildKitchen(Node& root, CounterBuilder buildCounter);

} // namespace saltmarrow
