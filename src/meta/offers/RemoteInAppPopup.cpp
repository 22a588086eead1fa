/*
 * Times the promotion from a start date in the store. The first start of the button writes that
 * date, and later ones measure from it. Once a day has passed, the promotion is ended and the
 * button hidden; before that, the dials get the time left and their colons begin to blink.
 */
#include "meta/offers/RemoteInAppPopup.h"

#include "core/data/Key.h"
#include "core/data/RemoteValues.h"
#include "meta/energy/StoredTime.h"

namespace saltmarrow {

namespace {
constexpr Key startKey = "timesavedRemoteInApp";
constexpr Key runningKey = "IsRemoteInAppStarted";
constexpr int secondsPerDay = Clock::millisecondsPerDay / 1000;
} // namespace

bool RemoteInAppPopup::isRunning() {
    return store().isSet(runningKey);
}

void RemoteInAppPopup::endPromotion() {
    // Without this, the next promotion would be measured from the old start.
    store().deleteKey(startKey);
    store().setInt(keyOf("IsPromAdClicked_", RemoteValues::Get_NextOffer), 1);
    store().setInt(runningKey, 0);
}

void RemoteInAppPopup::onStart() {
    const std::string now = dateText(gameClock().wallMilliseconds());
    // Written only when no readable date is stored, so coming back to the map doesn't begin the
    // day anew.
    if (!storedDate(startKey)) store().setString(startKey, now);
    const int passedTime = secondsSinceMillisecond(storedDate(startKey).value_or(0));
    logDebug("Curren Time{}", now);
    logDebug("timesavedRemoteInApp:{}", passedTime);
    if (passedTime >= secondsPerDay) {
        endPromotion();
        node().hide();
        return;
    }
    for (const Dial& dial : dials) {
        // Below a full day the hours stay within 0 to 23. After 5,000 seconds the dial reads 22
        // and 36: 23 - 1, and 59 - 83 % 60.
        dial.hours->text = std::to_string(23 - passedTime / 3600);
        dial.minutes->text = std::to_string(59 - passedTime / 60 % 60);
    }
    run(StartBlinking());
}

Routine RemoteInAppPopup::StartBlinking() {
    for (bool lit = false;; lit = !lit) {
        co_await seconds(0.5);
        for (const Dial& dial : dials) dial.textCollon->setActive(lit);
    }
}

} // namespace saltmarrow
