// How the automatic player counts what is on the counter.
#pragma once

#include "core/data/ProductsGame.h"
#include "core/kitchen/GameManager.h"
#include "serving/plates/PlateManager.h"
#include "serving/plates/ServingPlate.h"

namespace saltmarrow::stocktaking {

inline bool has(const IngredientList& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

template <class Range, class Test>
int countOf(const Range& range, Test test) {
    return static_cast<int>(std::ranges::count_if(range, test));
}

// A kind without a matcher cannot turn into a dish; it only holds food on its way to a serving
// plate.
inline bool isStaging(PlateKind kind) {
    return rulesOf(kind).matcher == nullptr;
}

// Locked and departing plates are left out, so callers see only plates they can plan with. The
// cast relies on every plate of a kind that has a matcher being a ServingPlate.
inline std::vector<ServingPlate*> servingPlates(const GameManager& kitchen) {
    std::vector<ServingPlate*> plates;
    for (int number = 0; number < plateKindCount; ++number)
        for (const Link<Plate>& plate : kitchen.plateManager->platesOf(static_cast<PlateKind>(number)))
            if (!isStaging(plate->rules.kind) && !plate->isLocked && !plate->isOnItsWay())
                plates.push_back(static_cast<ServingPlate*>(plate.get()));
    return plates;
}

// A departing plate does not count, even though its slot is still filled.
inline int filledAmong(const Links<Plate>& plates, PlateSlot slot) {
    return countOf(plates, [slot](const auto& plate) { return plate->holds(slot) && !plate->isOnItsWay(); });
}

} // namespace saltmarrow::stocktaking
