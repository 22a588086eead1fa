/*
 * Each call of doComboOn moves the counter a step on, draws a bonus and replaces the running
 * window with a new one. When a window runs out undisturbed, endCombo sets the counter back to
 * zero and hides the step images. From the third step on, a floater is borrowed from the served
 * customer, flown, and put back by land.
 */
#include "core/kitchen/Combo.h"

#include "core/data/ItemsEconomy.h"
#include "core/screens/SoundManager.h"

namespace saltmarrow {

namespace {
constexpr float secondsPerStep = 2;
constexpr int firstFloaterStep = 3;
constexpr float leapSeconds = 0.1F;
constexpr Vec2 rise{0, 16 * worldUnit};

struct FloaterTiming {
    float delay, riseSeconds, shownSeconds;
};
constexpr std::array<FloaterTiming, 3> floaterTimings{{{0, 3, 1.25F}, {0.5F, 3, 1.25F}, {0.5F, 1.5F, 1}}};
constexpr std::size_t lastFloater = floaterTimings.size() - 1;
} // namespace

void Combo::doComboOn(int coins, Node& parentPoint) {
    if (comboCounter < std::ssize(comboCounterImages))
        comboCounterImages[static_cast<std::size_t>(comboCounter++)]->show();

    const int bonus = coins * rng().range(0, comboCounter);
    comboCoins += bonus;
    ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.add(bonus);

    // The old window goes first, or its callback would end the combo in the middle of the new one.
    window.kill();
    animateCircle->fillAmount = 1;
    // With comboTimer at 3, the second step gives 3 + 2 * 2 = 7 seconds.
    const float timeToIncrease = comboTimer + secondsPerStep * static_cast<float>(comboCounter);
    window = tween(animateCircle->node()).fill(0, timeToIncrease).call([this] { endCombo(); });

    // Steps 3, 4 and 5 give floaters 0, 1 and 2; earlier steps give a negative number and show
    // none.
    const int floater = comboCounter - firstFloaterStep;
    if (floater >= 0 && floater < std::ssize(floaters)) showFloater(static_cast<std::size_t>(floater), parentPoint);
    parentPoint.bringToFront();
}

void Combo::endCombo() {
    comboCounter = 0;
    for (const Link<Node>& image : comboCounterImages) image->hide();
}

void Combo::showFloater(std::size_t number, const Node& customer) {
    Node* found = customer.find(floaterNames[number]);
    if (!found) return;
    // Tested after the lookup, so a customer without this floater does not leave the flag set with
    // no routine to clear it.
    if (number == lastFloater && std::exchange(isCombo5Working, true)) return;
    const FloaterTiming timing = floaterTimings[number];
    Floater& floater = floaters[number];
    floater.node = found;
    floater.rest = found->position;
    floater.flight = tween(found->show()).moveBy(end, leapSeconds).wait(timing.delay).moveBy(rise, timing.riseSeconds);
    run(floatUp(number));
    SoundManager::playComboSounds(1, static_cast<int>(number));
}

// A step's floater is never up twice at once: its step comes once a combo, and the fifth waits for its own.
Routine Combo::floatUp(std::size_t number) {
    // This cuts the flight short: the first floater's would last 0.1 + 0 + 3 = 3.1 seconds, but it
    // is landed after 1.25.
    co_await seconds(floaterTimings[number].shownSeconds);
    if (number == lastFloater) isCombo5Working = false;
    land(floaters[number]);
}

void Combo::land(Floater& floater) {
    floater.flight.kill();
    // A floater that no step has shown yet has no node to put back.
    if (floater.node) floater.node->hide().position = floater.rest;
}

void Combo::DeactivateAllImages() {
    for (Floater& floater : floaters) land(floater);
}

} // namespace saltmarrow
