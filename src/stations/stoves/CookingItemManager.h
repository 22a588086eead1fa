// Knows the raw foods of a kitchen, and passes their copies on to the stoves, the plates and the bin.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

class CookingItem;
class GameManager;

class CookingItemManager : public Component {
public:
    Link<GameManager> gameManager;
    /// The sources on the counter.
    Links<CookingItem> cookingItems;

    void upgradeMeat();
    void assignMeatToStove(CookingItem& item);
    void placeMeatInPlate(CookingItem& meat);
    void itemIsInBin(int number);
    void changePLateImage();
};

} // namespace saltmarrow
