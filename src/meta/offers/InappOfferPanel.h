// The timed offers. Each runs for 24 hours from when it is first shown, and has a button on the map meanwhile.
#pragma once

#include "engine/Engine.h"
#include "meta/offers/OffetTimer.h"

namespace saltmarrow {

struct Pack;

/// Shows each button of an offer exactly while that offer runs.
class OffersButtonActivationHandler : public Component {
public:
    struct OfferButtonInfo {
        const Pack* offerButtonType;
        Link<Node> button;
    };

    std::vector<OfferButtonInfo> allOfferButtons;

    void SetOfferButtons() const;

    void onEnable() override { SetOfferButtons(); }
};

/// Keeps one offer's time, also while its popup is shut.
class InappOfferPanel : public Component {
public:
    const Pack* offer = nullptr;
    Link<OffersButtonActivationHandler> buttons;
    /// In the popup, once that has been opened, and on the map's button.
    Link<Label> textToShoowTime, buttontextTime;

    /// The popup has been shown; the first time, that starts the offer.
    void InitOffer();

    void onCreate() override;
    void onStart() override;

private:
    void followTimer();
    OffetTimer setTime(int hours) const;
    Routine GetTimerValues(OffetTimer timer);

    Handle ticking;
};

} // namespace saltmarrow
