/*
 * Takes portions from stoves, shelf sources and staging plates and finds them a plate, with one
 * list of plates per PlateKind as the shared state. Plates have to be registered through addPlate
 * first. A placement asks plateFor for the first plate that accepts the Route, and place then lays
 * the portion between the route's two cues. When nothing accepts it, place returns false and the
 * caller decides what that means: a cooked item stays on its stove, an add-on is dropped, a button
 * may shake. The remaining methods pass calls on to the plates or to the GameManager.
 */
#include "serving/plates/PlateManager.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/Tutorial.h"
#include "core/screens/SoundManager.h"
#include "serving/plates/PattyPlate.h"
#include "stations/stoves/CookingItem.h"

#include <ranges>

namespace saltmarrow {

namespace {

constexpr float shakeReach = 3 * worldUnit;
constexpr Route bunRoute{.plates = PlateKind::PattyPlate, .slot = PlateSlot::Bun};
// Leaves out the bun that a patty's own route needs, so a match here with a failed placement means
// that only the bun is missing.
constexpr Route anyFreeBurgerPlate{.plates = PlateKind::PattyPlate};
constexpr TutorialCue pattyCue{"A2", 3};

} // namespace

void PlateManager::addPlate(Plate& plate) {
    Links<Plate>& ofKind = plates[static_cast<std::size_t>(plate.rules.kind)];
    plate.plateManager = this;
    // Read before the plate joins the list, so the first of a kind gets 0 and the second 1. The
    // tutorial relies on 0 for the first.
    plate.unlockedNumber = static_cast<int>(ofKind.size());
    ofKind.emplace_back(plate);
}

Plate* PlateManager::plateFor(const Route& route) const {
    for (const Link<Plate>& plate : platesOf(route.plates))
        if (plate->accepts(route)) return plate.get();
    return nullptr;
}

bool PlateManager::place(const Portion& portion, const Route& route) {
    if (route.logFirst) logDebug("{}", route.logFirst);
    Plate* plate = plateFor(route);
    if (!plate) return false;
    route.before.send(*this);
    if (route.logOnPlate) logDebug(fmt::runtime(route.logOnPlate), plate->node().name);
    plate->placeItem(portion, route.slot);
    route.after.send(*this);
    return true;
}

void PlateManager::placeCookingItemInPlate(CookingItem& item) {
    logDebug("Item Name : {}", item.node().name);
    // Asked before place, which may fill the very slot this looks for.
    const bool hasBurgerPlate = item.kind == Food::Patty && plateFor(anyFreeBurgerPlate);
    if (hasBurgerPlate) pattyCue.send(*this);

    if (place({item.nameOfItem, item.priceOfItem, item.plateCookingItemImage}, routeOf(item.kind))) {
        item.doFreeStove();
        item.node().hide().destroy();
    } else if (hasBurgerPlate) {
        MoveAndShakeAnimBun();
    }
}

void PlateManager::adAdOn(const Portion& portion, const Route& route, Node& source) {
    const bool placed = place(portion, route);
    if (route.plates != PlateKind::PattyPlate) return;
    if (placed) {
        pressPulse(source);
    } else {
        // A bare false does not tell which part is missing, so both buttons shake.
        MoveAndShakeAnimBun();
        MoveAndShakeAnimPatty();
    }
}

void PlateManager::placeBun(const Portion& bun, PlateKind kind) {
    // The slot here only filters plates. The cast throws if a plate of this kind is not a
    // ServingPlate.
    if (Plate* plate = plateFor({.plates = kind, .slot = PlateSlot::AdOn1, .needs = Route::Needs::Main}))
        dynamic_cast<ServingPlate&>(*plate).placeBun(bun);
}

void PlateManager::onBunSelectedCallBack() {
    Tutorial::offTutorial();
    // The cast of a null plate gives null, so having no open plate simply skips the block, while
    // the button still pulses.
    if (auto* plate = dynamic_cast<PattyPlate*>(plateFor(bunRoute))) {
        plate->addBun();
        if (plate->unlockedNumber == 0) Tutorial::sendIDForTutorial("A1");
    }
    if (BunButton) pressPulse(*BunButton);
}

void PlateManager::shake(const Link<Node>& button, Tween& shaking) {
    // A second shake begun midway would take a displaced x as the resting place and leave the
    // button there.
    if (!button || shaking.isRunning()) return;
    SoundManager::errorBuzzPlaySound();
    const float rest = button->position.x;
    shaking = tween(button).moveX(rest - shakeReach, 0.09F).moveX(rest + shakeReach, 0.1F).moveX(rest, 0.2F);
}

void PlateManager::pressPulse(Node& source) {
    tween(source).scale(0.7F, 0.1F, Ease::InBack).scale(1, 0.1F, Ease::OutBack);
}

void PlateManager::clickedOnPlate(Node& plateClicked) {
    gameManager->clickedOnItemForServing(plateClicked);
}

void PlateManager::itemIsInBin() {
    gameManager->setSideTargetStatus(ItemsEconomy::binStatusNumber);
    checkForBunusLevelFail();
    gameManager->failBuffet(GameManager::ItemBinned);
}

void PlateManager::checkForBunusLevelFail() {
    gameManager->countBonusBin();
}

void PlateManager::upgradePlates() {
    for (const Link<Plate>& plate : plates | std::views::join) plate->upgradeItems();
}

void PlateManager::changePLateImage() {
    for (const Link<Plate>& plate : platesOf(PlateKind::FishPlate))
        dynamic_cast<ServingPlate&>(*plate).changeImageToLongPlate();
}

void PlateManager::autoServePowerUpisActive() {
    for (const Link<Plate>& plate : plates | std::views::join)
        if (plate->rules.autoServes) plate->autoServePowerUpisActive();
}

void PlateManager::serveReadyItems() {
    for (const Link<Plate>& plate : plates | std::views::join) plate->serveAutoITem();
}

void PlateManager::doFreePlates() {
    using enum PlateKind;
    // Just these four kinds are emptied. A flying plate is passed over, because emptying it would
    // pull it home in mid-flight.
    for (const PlateKind kind : {PattyPlate, EggPlate, GhinghaPlate, FishPlate})
        for (const Link<Plate>& plate : platesOf(kind))
            if (!plate->isOnItsWay()) plate->doFreePlates();
}

} // namespace saltmarrow
