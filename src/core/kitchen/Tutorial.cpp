/*
 * An incoming id is looked up in tutorialSteps, and the first matching step that has not run yet
 * shows its overlay and makes its object tappable. Flags in the store remember which steps have
 * run, so progress outlasts the scene. Ids that match no step are tried as side rules, which use
 * the dialogue bar instead of an overlay. The static calls reach the scene's tutorial through
 * instance, which onCreate sets.
 */
#include "core/kitchen/Tutorial.h"

#include "core/kitchen/GameManager.h"
#include "core/kitchen/TutorialSteps.h"
#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizedText.h"

namespace saltmarrow {

namespace {
constexpr std::string_view tapHere = GameConstants::tutorialText[58];
constexpr float pulseSize = 1.2F, pulseSeconds = 0.3F;
constexpr float dragSeconds = 0.5F;
} // namespace

void Tutorial::onCreate() {
    if (!instance) instance = this;
}

void Tutorial::onStart() {
    // The controller may be about to switch its objects off, and a step that has run will not switch them on again.
    after(0, [this] {
        for (const TutorialStep& step : tutorialSteps)
            if (step.counter == counter && store().getInt(step.flag) != 0) makeTappable(step);
    });
}

void Tutorial::onDisable() {
    // Until the plate step or the entry for level 2 is stored, leaving puts the three earlier
    // steps back to 0, so the burger is taught again from its beginning.
    const bool isFirstBurgerDone = store().getInt(keyOf(GameConstants::levelNumber, 2)) != 0 ||
                                   store().getInt(GameConstants::pattyPlateToturial) != 0;
    if (isFirstBurgerDone) return;
    for (Key step : {GameConstants::pattyBunToturial, GameConstants::pattyToturial, GameConstants::pattyStoveToturial})
        store().setInt(step, 0);
}

void Tutorial::sendIDForTutorial(std::string_view id) {
    if (!instance) return;
    // The step runs before the A3 check, so its flag is stored and its object is tappable even
    // though offTutorial then hides the overlays.
    instance->runStep(id);
    if (id == "A3") offTutorial();
    instance->hideHand();
    instance->currentId = id;
}

void Tutorial::runStep(std::string_view id) {
    for (const TutorialStep& step : tutorialSteps) {
        // firstTime must stay last, because it uses up the flag: a step of another id or counter
        // must not reach it. On the second A1 at the diner the bun flag is already taken, so the
        // patty step runs, with overlay 1 and object 1.
        if (step.id != id || step.counter != counter || !store().firstTime(step.flag)) continue;
        typeWordOnDialogueOfCharacter(tapHere, step.overlay);
        makeTappable(step);
        return;
    }
    // Rules count from 1, as 0 means that a level has none.
    for (int rule = 1; rule < std::ssize(GameConstants::sideTargetText); ++rule)
        if (id == keyOf(GameConstants::sideTargetTutorial, rule) &&
            store().firstTime(keyOf(GameConstants::runtutorialForSideTarget, rule)))
            typeWordOnDialogueOfCharacterSideOrders(GameConstants::sideTargetText[rule]);
}

void Tutorial::makeTappable(const TutorialStep& step) {
    // Steps with noObject (-1) end here and show only their overlay.
    if (!gameManager || step.object < 0 || step.object >= std::ssize(gameManager->objectsForTutorial)) return;
    if (const Link<Node>& object = gameManager->objectsForTutorial[static_cast<std::size_t>(step.object)])
        object->tapTarget = true;
}

void Tutorial::offTutorial() {
    if (!instance) return;
    instance->hideOverlays();
    instance->hideHand();
    if (instance->dialogueBar) instance->dialogueBar->hide();
    // The bun step counts as done from here on, so a later A1 starts no earlier than the patty
    // step.
    store().setInt(GameConstants::pattyBunToturial, 1);
}

void Tutorial::typeWordOnDialogueOfCharacter(std::string_view text, std::size_t bgNumber) {
    SoundManager::itemThrowSound();
    // bgNumber must be below overlayCount, or at() throws.
    const Link<Node>& overlay = bgsForTutorial.at(bgNumber);
    if (!node().isShown() || !overlay) return;
    // Two at once would each darken what the other lights up.
    hideOverlays();
    for (Label* label : overlay->show().getAll<Label>()) setText(*label, text);
}

void Tutorial::typeWordOnDialogueOfCharacterSideOrders(std::string_view text) {
    SoundManager::itemThrowSound();
    if (!node().isShown()) return;
    dialogueBar->show();
    setText(*textOfCharecter, text);
}

void Tutorial::MoveHandOnPositionAndClick(Link<Node> position) {
    if (!position || !node().isShown()) return;
    // Called once now and again in every pulse, so the hand keeps up with a target that moves. The
    // link is tested each time because the target may be gone by then.
    const auto follow = [this, position] {
        if (position) hand->setWorldPosition(position->worldPosition());
    };
    // A loop that is still running would fight the new one, and may have left the hand at some
    // size between 1 and 1.2.
    killTweens(*hand);
    hand->setScale(1).show();
    follow();
    tween(hand).scale(pulseSize, pulseSeconds).call(follow).scale(1, pulseSeconds).loop();
}

void Tutorial::draggingHand(const Node& from, const Node& to) {
    if (!node().isShown()) return;
    killTweens(*hand);
    hand->setWorldPosition(from.worldPosition());
    // The hand is hidden for the way back, so the player sees only the drag from start to end; the
    // call at the head of the loop shows it again.
    tween(hand->show())
        .call([this] { hand->show(); })
        .moveWorld(to.worldPosition(), dragSeconds)
        .hide()
        .moveWorld(from.worldPosition(), dragSeconds)
        .loop();
}

void Tutorial::toggleTutorial() {
    SoundManager::buttonSound();
}

void Tutorial::clickOnOnButton(Link<Node> objectToOff) {
    SoundManager::buttonSound();
    objectToOff->hide();
}

void Tutorial::hideOverlays() {
    for (const Link<Node>& overlay : bgsForTutorial)
        if (overlay) overlay->hide();
}

void Tutorial::hideHand() {
    if (hand) killTweens(hand->hide());
}

} // namespace saltmarrow
