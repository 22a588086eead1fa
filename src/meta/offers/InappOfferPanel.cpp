/*
 * Runs a timed offer from entries in the store: that it was shown, when it ends, and that it is
 * sold. Showing the popup sets the first and starts a countdown, which a later start of the panel
 * picks up again. Running out of time sets the same flag as a sale, so one check, isRunning,
 * decides about both the countdown and the map's button.
 */
#include "meta/offers/InappOfferPanel.h"

#include "meta/localisation/LocalizedText.h"
#include "meta/shop/Packs.h"

namespace saltmarrow {

namespace {
constexpr int offerHours = 24;
constexpr std::int64_t millisecondsPerHour = 3'600'000;

std::string shownKey(const Pack& offer) {
    return keyOf("Buttoon", offer.sku);
}

std::string timerKey(const Pack& offer) {
    return keyOf("OfferPanel", offer.sku);
}

bool isRunning(const Pack& offer) {
    return store().isSet(shownKey(offer)) && !offer.isSold();
}
} // namespace

void OffersButtonActivationHandler::SetOfferButtons() const {
    for (const OfferButtonInfo& info : allOfferButtons) info.button->setActive(isRunning(*info.offerButtonType));
}

void InappOfferPanel::onCreate() {
    // Only absent entries are filled in, so an offer already begun or sold keeps its state.
    for (const std::string& key : {std::string(offer->soldFlag), shownKey(*offer)})
        if (!store().hasKey(key)) store().setInt(key, 0);
}

void InappOfferPanel::onStart() {
    followTimer();
}

void InappOfferPanel::InitOffer() {
    store().setInt(shownKey(*offer), 1);
    // The shown flag must be stored first, since both this call and followTimer read it through
    // isRunning.
    buttons->SetOfferButtons();
    followTimer();
}

void InappOfferPanel::followTimer() {
    if (isRunning(*offer))
        restart(ticking, GetTimerValues(setTime(offerHours)));
    else if (textToShoowTime)
        setText(*textToShoowTime, "Time Over");
}

OffetTimer InappOfferPanel::setTime(int hours) const {
    const std::string key = timerKey(*offer);
    // A readable stored end wins, so opening the popup again doesn't prolong the offer. Damaged
    // text falls through and is replaced by a fresh end, 24 * 3,600,000 = 86,400,000 ms from now.
    if (store().hasKey(key))
        if (const auto stored = OffetTimer::fromJson(store().getString(key))) return *stored;

    const OffetTimer fresh(gameClock().wallMilliseconds() + hours * millisecondsPerHour);
    store().setInt(keyOf("IsOfferStarted", offer->sku), 1);
    store().setString(key, fresh.toJson());
    return fresh;
}

Routine InappOfferPanel::GetTimerValues(OffetTimer timer) {
    while (!timer.CanBeUsed() && !offer->isSold()) {
        buttontextTime->text = timer.GetRemainingTimeStringHours();
        // The popup's label can be absent at first, so it is checked on each pass and joins in
        // once it is there.
        if (textToShoowTime) textToShoowTime->text = buttontextTime->text;
        co_await realSeconds(1);
    }
    store().deleteKey(timerKey(*offer));
    // Reached by expiry as well as by purchase. The flag has to be set before the buttons are
    // refreshed, or an expired offer would still count as running.
    store().setInt(offer->soldFlag, 1);
    if (textToShoowTime) setText(*textToShoowTime, "Time Over");
    buttons->SetOfferButtons();
}

} // namespace saltmarrow
