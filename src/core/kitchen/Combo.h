// Rewards quick serving: each dish served before the window closes may pay a bonus, and opens a longer window.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class Combo : public Component {
public:
    /// The floaters of the third, fourth and fifth dish, which are looked for on the customer who was served.
    static constexpr std::array<const char*, 3> floaterNames{"ComboPoint1", "ComboPoint2", "ComboPoint3"};

    /// Seconds of window, before the two that each step adds.
    float comboTimer = 3;
    Link<Image> animateCircle;
    /// One for each step; the combo grows no further than there are images.
    Links<Node> comboCounterImages;
    /// Where a floater leaps to before it rises, from the place where it rests.
    Vec2 end;

    void doComboOn(int coins, Node& parentPoint);
    int getComboCoins() const { return comboCoins; }
    /// Takes down the floaters that are up. They belong to customers who come again, so they are put back, not lost.
    void DeactivateAllImages();

private:
    /// The last floater shown for a step, and where it rests on its customer.
    struct Floater {
        Link<Node> node;
        Vec2 rest;
        Tween flight;
    };

    void endCombo();
    void showFloater(std::size_t number, const Node& customer);
    Routine floatUp(std::size_t number);
    static void land(Floater& floater);

    int comboCounter = 0;
    int comboCoins = 0;
    bool isCombo5Working = false;
    Tween window;
    std::array<Floater, floaterNames.size()> floaters;
};

} // namespace saltmarrow
