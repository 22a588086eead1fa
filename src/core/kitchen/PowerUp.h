// Switches on the boosts chosen before the level and flies their icons into place. The auto-serve boost reaches the
// kitchen through it too.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class AutoServeCustomerBoost;
class GameManager;

class PowerUp : public Component {
public:
    enum Boost { HappyCustomers, NoBurn, InstantCooking, DoubleCoins, boostCount };

    Link<GameManager> gameManager;
    /// A buffet has none.
    Link<AutoServeCustomerBoost> autoServe;
    /// The icon slots, in the order they are filled, in the space of the icons' parent.
    std::vector<Vec2> positions;
    std::array<Link<Node>, boostCount> powerUpImages;
    bool isAutoServeActive = false;

    void activeAnyPowerUpAvailable();
    void activePowerUp(int powerUpNumber);
    /// Boosts last for one level.
    void resetPowerUps();
    void autoServePowerUpisActive();
    /// Makes the auto-serve button sparkle.
    void clickOnAutoServePowerUp();
    void diableAutoServe();

private:
    std::size_t slotsTaken = 0;
};

} // namespace saltmarrow
