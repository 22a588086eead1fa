/*
 * Turns a tap on the soup pot into one ladled bowl. The tap ends the running tutorial, checks that
 * soup is on the menu, and passes the first usable bowl to the pot, which does the filling.
 */
#include "stations/machines/SoupButton.h"

#include "core/data/GameConstants.h"
#include "core/kitchen/Tutorial.h"
#include "services/AdsManager.h"
#include "serving/holders/Glass.h"
#include "stations/machines/Jug.h"

namespace saltmarrow {

namespace {
constexpr TutorialCue ShowTutorials{.id = "SoupClickable", .endsStep = true, .delay = 4.5F};
}

bool SoupButton::isOnTheMenu() {
    return AdsManager::isBuffetMode() || store().isSet(GameConstants::LemonDrinkTutorial);
}

void SoupButton::OnSoupGlassesClicked() {
    Tutorial::offTutorial();
    if (!isOnTheMenu()) return;
    // Shown before the search for a bowl, so the pot answers a tap even when there is none to
    // fill.
    particlesSoup->show();

    // Takes the first bowl that is bought, empty and not being filled. If bowl 0 is full and bowl
    // 1 is under way, a quick second tap gets bowl 2.
    const auto bowl = std::ranges::find_if(
        pot->glasses, [](const auto& glass) { return !glass->isLocked && !glass->isFilled && !glass->isWorking; });
    if (bowl == pot->glasses.end()) return;
    pot->jugFillGlass(**bowl);
    ShowTutorials.send(*this);
}

} // namespace saltmarrow
