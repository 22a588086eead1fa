/*
 * Asks for consent, remembers the answer, and starts the game's services once there is one. A
 * stored answer starts them from onStart(); otherwise the dialog leads to answer(), which ends in
 * the same initialization.
 */
#include "services/consent/Consent.h"

#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizationManager.h"
#include "platform/ServiceSettings.h"
#include "services/AdsManager.h"
#include "services/Tallyvane.h"

namespace saltmarrow {

namespace {
constexpr const char* consentValue = "ConsentValue";

bool isWebPage(const std::string& text) {
    // A match counts anywhere, even inside a longer word: "ahead" contains "head", so a policy
    // text must avoid all four.
    return std::ranges::any_of(std::array{"head", "div", "element", "script"},
                               [&](const char* word) { return text.find(word) != std::string::npos; });
}
} // namespace

const char* const Consent::PolicyText =
    "To make this game more fun to you we track how to play it. For example we track when you complete or Fail a "
    "specific level /tWe also want to show you some personalized Advertisements but we need yout consent for it. "
    "Please make a choice.";

int Consent::getConsentValue() {
    // No answer reads as declined, so only isAnswered() can tell the two apart.
    return store().getInt(consentValue, declined);
}

void Consent::setContentValue(int status) {
    store().setInt(consentValue, status);
}

void Consent::PrivacyPolicy() {
    application().openUrl(serviceSetting("addresses/privacy"));
}

bool Consent::isAnswered() {
    return store().hasKey(consentValue);
}

void Consent::onStart() {
    if (isAnswered())
        InitEveryThingAfterConsent();
    else if (LocalizationManager::isLanguageChosen())
        dialog->open({});
}

void Consent::askUnlessAnswered() {
    if (!isAnswered()) dialog->open({});
}

void Consent::clickOnPrivacyButton() {
    SoundManager::buttonSound();
    dialog->open({1, 0.2F});
}

void Consent::answer(int status) {
    SoundManager::buttonSound();
    // The answer is stored before passOnConsent(), which is not handed the value.
    setContentValue(status);
    tallyvane().passOnConsent();
    dialog->close({});
    InitEveryThingAfterConsent();
}

void Consent::InitEveryThingAfterConsent() {
    // Answering again updates the stored consent but must not start the services twice.
    if (std::exchange(isInitialized, true)) return;
    initializeThirdParties();
    lvlMgr->setEnabled(true);
}

void Consent::initializeThirdParties() {
    AdsManager::instance->SDKInitialization();
    for (const auto& start : thirdParties) start();
}

void Consent::GetTextFromWWW(const Download& download) {
    // The handler holds the label, not this component, as the text may arrive much later.
    download(privacyTextLink, [label = mText](std::optional<std::string> text) {
        if (label && text && !isWebPage(*text)) label->text = std::move(*text);
    });
}

} // namespace saltmarrow
