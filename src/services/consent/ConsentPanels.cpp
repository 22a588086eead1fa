/*
 * Lets the loader or the game's dialogs proceed on a stored or fresh answer.
 */
#include "services/consent/ConsentPanels.h"

#include "platform/ServiceSettings.h"
#include "services/Tallyvane.h"
#include "services/consent/Consent.h"

namespace saltmarrow {

namespace {
// Separate from the key that Consent stores under, so neither answer affects the other.
constexpr const char* wasAnswered = "ConsentAccepted";
} // namespace

void ConsentForAdsInitializing::onStart() {
    // An unanswered player also reads as declined, so the dialog stays until either button is
    // pressed.
    if (Consent::getConsentValue() != Consent::declined) ConsentAccepted();
}

void ConsentForAdsInitializing::ConsentAccepted() {
    node().hide();
    quickLoadingComponent->setEnabled(true);
}

void CustomConsentScript::openPrivacyPolicy() {
    Consent::PrivacyPolicy();
}

void CustomConsentScript::openTermPolicy() {
    application().openUrl(serviceSetting("addresses/terms"));
}

void CustomConsentScript::Yes() {
    store().setInt(wasAnswered, 1);
    consentDailouge->hide();
}

void ConsentScript::onStart() {
    consentDailouge->setActive(store().getInt(wasAnswered) == 0);
}

void ATTDialog::OKClicked() {
    Tallyvane::log("Showing ATT Dialog.");
}

} // namespace saltmarrow
