/*
 * Asks the ads service on each update and shows or hides the button to match.
 */
#include "core/kitchen/AdsButton.h"

#include "services/AdsManagerWrapper.h"

namespace saltmarrow {

void AdsButton::onUpdate(float /*elapsed*/) {
    button->setActive(AdsManagerWrapper::canShowInterstitial());
}

} // namespace saltmarrow
