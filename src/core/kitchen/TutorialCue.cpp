/*
 * Checks a cue's conditions and passes its id to the tutorial, at once or after a delay.
 */
#include "core/kitchen/TutorialCue.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/Tutorial.h"
#include "engine/scene/Component.h"
#include "engine/store/Store.h"

namespace saltmarrow {

void TutorialCue::send(Component& sender) const {
    // The conditions are checked on delivery, so a delayed cue goes by the flags as they are then.
    if (delay > 0)
        sender.after(delay, [cue = *this] { cue.deliver(); });
    else
        deliver();
}

void TutorialCue::deliver() const {
    // This happens even if the id itself is then held back.
    if (endsStep) Tutorial::offTutorial();
    if (!id || (level != 0 && level != ItemsEconomy::level().levelNumber)) return;
    if ((onlyAfter && !store().isSet(onlyAfter)) || (onlyBefore && store().getInt(onlyBefore) != 0)) return;
    Tutorial::sendIDForTutorial(id);
}

} // namespace saltmarrow
