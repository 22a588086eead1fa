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

    window.kill();
    animateCircle->fillAmount = 1;
    const float timeToIncrease = comboTimer + secondsPerStep * static_cast<float>(comboCounter);
    window = tween(animateCircle->node()).fill(0, timeToIncrease).call([this] { endCombo(); });

    const int floater = comboCounter - firstFloaterStep;
    if (floater >= 0 && floater < std::ssize(floaters)) showFloater(static_cast<std::size_t>(floater), parentPoint);
    parentPoint.bringToFront();
}

void Combo::endCombo() {
    comboCounter = 0;
    for (const Link<Node>& image : comboCounterImages) image->hide();
}

void Combo::showFloater(std::size_t number, const Node& customer) {
    Node* floater = customer.find(floaterNames[number]);
    if (!floater) return;
    if (number == lastFloater && std::exchange(isCombo5Working, true)) return;
    floaters[number] = floater;
    run(floatUp(floater, number));
    SoundManager::playComboSounds(1, static_cast<int>(number));
}

Routine Combo::floatUp(Link<Node> floater, std::size_t number) {
    const FloaterTiming timing = floaterTimings[number];
    const Vec2 rest = floater->position;
    Tween flight;
    flight = tween(floater->show()).moveBy(end, leapSeconds).wait(timing.delay).moveBy(rise, timing.riseSeconds);
    co_await seconds(timing.shownSeconds);

    if (number == lastFloater) isCombo5Working = false;
    flight.kill();
    if (floater) floater->hide().position = rest;
}

void Combo::DeactivateAllImages() {
    for (const Link<Node>& floater : floaters)
        if (floater) floater->destroy();
}

} // namespace saltmarrow
