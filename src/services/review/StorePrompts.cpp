/*
 * Drives the app store's review form and its update through callbacks that report back later. The
 * review must be prepared by loadData() before ShowRateUsDialog() can launch it, and each launch
 * uses that preparation up. An update runs in a chain: a successful check starts it, and its
 * finish completes it.
 */
#include "services/review/StorePrompts.h"

#include "services/Tallyvane.h"

namespace saltmarrow {

void GooglePlayReviewManager::loadData() {
    if (tallyvane().EnableInAppReview) loadAppReviewDialog();
}

void GooglePlayReviewManager::loadAppReviewDialog() {
    // The callback writes to this component, so the component must still exist when the store
    // answers.
    appStore->prepareReview([this](const Failure& error) {
        isPrepared = !error;
        if (error) Tallyvane::log("inAppReviewDialog Error While Loading.: " + *error);
    });
}

bool GooglePlayReviewManager::ShowRateUsDialog() {
    if (!tallyvane().EnableInAppReview) {
        Tallyvane::log("Cannot Show inApp Review its Disabled.");
        return false;
    }
    // Reading the flag also clears it, so a second call returns false until loadData() has
    // prepared another form.
    if (!std::exchange(isPrepared, false)) {
        Tallyvane::log("inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has Failed or "
                       "Shown once.");
        return false;
    }
    showInAppReview();
    // True means that the launch was requested; a failure to show is only logged and reported as
    // an event afterwards.
    return true;
}

void GooglePlayReviewManager::showInAppReview() const {
    Tallyvane::log("inAppReviewDialog: Tyring to launch Review Dialog.");
    appStore->launchReview([](const Failure& error) {
        if (error) {
            Tallyvane::log("inAppReviewDialog Error While Showing..: " + *error);
            return Tallyvane::logEvent("inAppReviewDialogFailed");
        }
        Tallyvane::log("inAppReviewDialog Showing");
        tallyvane().pauseOpenAdsTemporarily();
        tallyvane().enableOpenAdsWhichWereTemporarilyPaused();
        Tallyvane::logEvent("inAppReviewDialogShown");
    });
}

void AppUpdate::CheckForUpdate() {
    appStore->checkForUpdate([this](const Failure& error, const UpdateInfo& update) {
        if (error) return Tallyvane::log("App Update Check Failed with Error: " + *error);
        // Days and priority only reach the log and do not decide whether the update starts. A
        // missing day count is written as empty text.
        Tallyvane::log(
            fmt::format("App Update Check is Successful.Starting Update Logic with Staneless Days: {} and Priroty: {}",
                        update.daysSinceOffered ? std::to_string(*update.daysSinceOffered) : "", update.priority));
        StartFlexibleUpdate();
    });
}

void AppUpdate::StartFlexibleUpdate() {
    appStore->startFlexibleUpdate([this] {
        Tallyvane::log("App Update Finished.");
        CompleteFlexibleUpdate();
    });
    Tallyvane::log("App Update Started.");
    tallyvane().pauseOpenAdsTemporarily();
}

void AppUpdate::CompleteFlexibleUpdate() {
    // Ends the pause that StartFlexibleUpdate() began, before the store is asked to complete the
    // update.
    tallyvane().enableOpenAdsWhichWereTemporarilyPaused();
    appStore->completeUpdate([](const std::string& error) { Tallyvane::log("Update Failed with Error: " + error); });
}

} // namespace saltmarrow
