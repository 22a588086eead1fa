// Leads a new player from one tap to the next. Things in the kitchen send it the id of what has just happened, and
// each step it knows runs once in the life of a save.
#pragma once

#include "core/data/Worlds.h"
#include "engine/Engine.h"

namespace saltmarrow {

class GameManager;
struct TutorialStep;

class Tutorial : public Component {
public:
    static constexpr std::size_t overlayCount = 23;
    static inline Link<Tutorial> instance;

    Link<GameManager> gameManager;
    /// Only this counter's steps run: the others would point at things that are not there.
    Counter counter = Counter::Diner;
    Link<Node> hand, dialogueBar;
    Link<Label> textOfCharecter;
    /// Each overlay has a label and a hand of its own, and lets taps through.
    std::array<Link<Node>, overlayCount> bgsForTutorial;
    std::string currentId;

    // Without a tutorial in the scene these two do nothing.
    static void sendIDForTutorial(std::string_view id);
    static void offTutorial();

    /// The hand keeps tapping on `position` until the tutorial is switched off.
    void MoveHandOnPositionAndClick(Link<Node> position);
    void draggingHand(const Node& from, const Node& to);
    void typeWordOnDialogueOfCharacter(std::string_view text, std::size_t bgNumber);
    void typeWordOnDialogueOfCharacterSideOrders(std::string_view text);
    void toggleTutorial();
    void clickOnOnButton(Link<Node> objectToOff);

    void onCreate() override;
    void onStart() override;
    void onDisable() override;

private:
    void runStep(std::string_view id);
    void makeTappable(const TutorialStep& step);
    void hideOverlays();
    void hideHand();
};

} // namespace saltmarrow
