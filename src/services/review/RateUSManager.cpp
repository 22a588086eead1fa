/*
 * Keeps the number of lit stars as the pending rating, and reports it when the dialog's button
 * closes it.
 */
#include "services/review/RateUSManager.h"

#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizedText.h"
#include "services/Tallyvane.h"

namespace saltmarrow {

void RateUSManager::showStars(int count) {
    mIndex = count;
    // Star i is lit while i < count: a rating of 3 lights stars 0, 1 and 2.
    for (int i = 0; const Link<Node>& star : filledStars) star->setActive(i++ < count);
    setText(*NotNowButtonTxt, count > 0 ? "Submit" : "Not Now");
}

void RateUSManager::onRateClicked(int index) {
    SoundManager::buttonSound();
    showStars(index);
}

void RateUSManager::closeButtonPressed() {
    constexpr int goodRating = 4;
    SoundManager::buttonSound();
    // Nothing is reported if close() returns false or no star was chosen.
    if (!parentObj->close({}) || mIndex == 0) return;
    Tallyvane::logEvent("UserRatedInGame");
    Tallyvane::setUserReviewValue(1);
    if (mIndex >= goodRating) tallyvane().openReviewDialogByGoogle();
    Tallyvane::logEvent(mIndex >= goodRating ? "GoodRatingGiven" : "BadRatingGiven");
}

} // namespace saltmarrow
