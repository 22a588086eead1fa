// The consent dialog of the main menu. It waits for an answer; either answer is remembered and lets the game go on.
#pragma once

#include "core/screens/Dialog.h"

namespace saltmarrow {

class Consent : public Component {
public:
    static constexpr int declined = 1;
    static constexpr int accepted = 2;
    /// A key of the language files.
    static const char* const PolicyText;

    /// Starts fetching a text, and later calls back with it, or with none after a failure.
    using Download = std::function<void(const std::string& address, std::function<void(std::optional<std::string>)>)>;

    Link<Dialog> dialog;
    Link<Label> mText;
    /// The map's controller, which is held back until there is an answer.
    Link<Component> lvlMgr;
    /// The services and features that start once there is an answer.
    std::vector<std::function<void()>> thirdParties;
    std::string privacyTextLink;

    static int getConsentValue();
    static void setContentValue(int status);
    static bool isAnswered();
    static bool isGiven() { return getConsentValue() == accepted; }

    /// Asks again.
    void clickOnPrivacyButton();
    /// A first run asks once the language is chosen.
    void askUnlessAnswered();
    /// Opens the policy in the browser.
    static void PrivacyPolicy();
    void ConsentAccepted() { answer(accepted); }
    void ConsentDeclined() { answer(declined); }
    /// Shows the text at `privacyTextLink` in place of our own, unless it cannot be had or is a web page.
    void GetTextFromWWW(const Download& download);

    void onCreate() override { lvlMgr->setEnabled(isAnswered()); }
    void onStart() override;

private:
    void answer(int status);
    void InitEveryThingAfterConsent();
    void initializeThirdParties();

    bool isInitialized = false;
};

} // namespace saltmarrow
