// Further ways of asking, for builds that need them: a gate before the first loader, two plain yes-or-no dialogs and
// the tracking-permission panels.
#pragma once

#include "meta/menu/SmallComponents.h"

namespace saltmarrow {

/// Sits on its dialog, and holds the loader back until the player has agreed before or answers now.
class ConsentForAdsInitializing : public Component {
public:
    Link<Component> quickLoadingComponent;

    void ConsentAccepted();
    void ConsentRejected() { ConsentAccepted(); }

    void onStart() override;
};

/// Asks until the player says yes.
class CustomConsentScript : public Component {
public:
    Link<Node> consentDailouge;

    static void openPrivacyPolicy();
    static void openTermPolicy();
    void Yes();
    virtual void No() { consentDailouge->hide(); }
};

/// Asks once, whatever the answer.
class ConsentScript : public CustomConsentScript {
public:
    void No() override { Yes(); }
    void onStart() override;
};

class ATTDialog : public OrientedLayout {
public:
    void OKClicked();
};

using CustomATT = OrientedLayout;

} // namespace saltmarrow
