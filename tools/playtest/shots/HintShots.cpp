// What the player is told only on asking, or when something has gone wrong.
#include "core/data/GameConstants.h"
#include "meta/SaveWatch.h"
#include "playtest/MapSetup.h"
#include "playtest/Shots.h"

namespace saltmarrow {
namespace {

// Tells SaveWatch of the trouble directly, so no save file has to be damaged. The launch must come
// first, as SaveWatch is looked up in the running scenes.
Shot saveTrouble(std::string name, Store::Trouble trouble) {
    return {std::move(name), [trouble](Session& game) {
                game.launch();
                scenes().find<SaveWatch>()->tell(trouble);
                game.advance(1);
            }};
}

Shot buffetRule(int number) {
    return {fmt::format("buffet-rule-{}", number), [number](Session& game) {
                // The ticket is stored before the map opens, ready for the tap on the table. The
                // number picks both the button and the shot's name: 2 taps "Rule 2" for
                // "buffet-rule-2".
                store().setInt(GameConstants::totalTickets, 1);
                openMapAfter(game, 20);
                tapThrough(game, {"Buffet", "Table 1"});
                game.tap(fmt::format("Rule {}", number));
                game.advance(0.5);
            }};
}

const Shots screens{
    saveTrouble("save-restored", Store::Trouble::RestoredFromCopy),
    saveTrouble("save-unreadable", Store::Trouble::StartedAfresh),
    saveTrouble("save-unwritable", Store::Trouble::CannotSave),
    buffetRule(1),
    buffetRule(2),
    buffetRule(3),
};

} // namespace
} // namespace saltmarrow
