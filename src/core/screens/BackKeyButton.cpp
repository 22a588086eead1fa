/*
 * Presses the first marked button that is itself the input target at its position, so covered ones
 * are passed over.
 */
#include "core/screens/BackKeyButton.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace saltmarrow {

bool BackKeyButton::pressTopmost() {
    for (const BackKeyButton* wayOut : scenes().findAll<BackKeyButton>()) {
        Node& button = wayOut->node();
        if (Input::targetAt(button.worldPosition()) != &button) continue;
        button.get<Button>()->onClick();
        return true;
    }
    return false;
}

} // namespace saltmarrow
