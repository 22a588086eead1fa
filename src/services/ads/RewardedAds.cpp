/*
 * Shows rewarded videos and the rewarded interstitial, and grants the reward of a showing at most
 * once. Each show call wraps its callback in a new claim, shared by that showing's report handler
 * and the deferred call it schedules, so two showings cannot mix their rewards. Reports mark the
 * claim as earned and closed in either order. The video can still grant a reward that is reported
 * late, while the interstitial decides its outcome once, in a deferred call after the end, and
 * then requests the next ad.
 */
#include "services/ads/RewardedAds.h"

#include "services/Tallyvane.h"

namespace saltmarrow {

namespace {
/// The reward of one showing.
struct Claim {
    // Empty once the reward has been granted or given up, which is what stops a second grant. A
    // caller may also pass it empty.
    Service::Action grant;
    bool isEarned = false, isClosed = false;

    // Marks are only ever added, so a repeated or later report cannot take back an earned reward.
    void note(AdStep step) {
        isEarned |= step == AdStep::Rewarded;
        isClosed |= step == AdStep::Closed;
    }
    /// Grants the reward if it is due and has not been granted yet.
    bool settle() {
        if (!isEarned || !isClosed || !grant) return false;
        // The member is emptied before the callback runs, so a callback that leads back here finds
        // nothing left to grant.
        std::exchange(grant, {})();
        return true;
    }
    /// Ends the showing: grants the reward if it has been earned by now, and never afterwards. Whether it was earned.
    bool decide() {
        isClosed = true;
        settle();
        grant = {};
        // The mark is returned rather than the result of settle(), so an earned reward without a
        // callback still counts as earned.
        return isEarned;
    }
};
} // namespace

bool RVManager::isRewardedVideoAdAvailable() {
    if (checkReady()) return true;
    unit().log("Admob RewardedAd is Null", {});
    return false;
}

void RVManager::showRewardedVideoAds(Action completed, const Action& failed) {
    // Before the SDK is initialized this only logs: neither callback runs and no load is started.
    if (!tallyvane().isSDKInitialized()) return Tallyvane::log(notInitializedLine);
    if (!unit().isReady()) {
        if (failed) failed();
        return load();
    }
    show([this, from = unit(), claim = std::make_shared<Claim>(Claim{std::move(completed)})](const AdReport& report) {
        claim->note(report.step);
        // Outside Admob, each report tries to settle at once. On Admob only Closed is put off; a
        // Rewarded report that follows it is settled here, as the claim is already marked closed.
        if (!from.isAdmob() || report.step != AdStep::Closed) {
            claim->settle();
            return;
        }
        later([claim] {
            if (!claim->settle()) Tallyvane::log("Rewarded Video Ad is not completed or callback is Null.");
        });
    });
}

void RVManager::logReport(const AdUnit& from, const AdReport& report) const {
    const std::string message = " event received with message: " + report.error;
    // Both outcomes of a load write this line first and then their own from the switch below.
    if (report.step == AdStep::Loaded || report.step == AdStep::LoadFailed) from.log("Loading RewardedVideoAd", {});
    switch (report.step) {
    case AdStep::Loaded: return Tallyvane::log("HandleRewardedVideoAdLoaded event received");
    case AdStep::LoadFailed:
        return from.log("HandleRewardedAdFailedToLoad" + message, "HandleRewardedAdFailedToLoad event received");
    case AdStep::Opened: return from.log("HandleRewardedAdOpening event received for RV", {});
    case AdStep::Impression: return from.log("HandleRewardedVideoAdImpressionRecorded event received", {});
    case AdStep::Paid: return from.log("Admob Ad Paid.", {});
    case AdStep::Clicked: return from.log("HandleRewardedVideoAdClicked event received", {});
    case AdStep::Closed: return Tallyvane::log("HandleRewardedVideoAdClosed event received");
    case AdStep::ShowFailed:
        return from.log("HandleRewardedAdFailedToShow" + message, "OnRewardedAdFailedToDisplayEvent");
    default: return;
    }
}

void AdmobRVInter::loadAdmobRVInter() {
    unit.reportRequest();
    unit.load(onReport);
}

void AdmobRVInter::showAdmobRVInter(Action completed, Action failed) {
    if (!unit.isReady()) {
        Tallyvane::log(
            "Admob RV Inter Failed to Show. Either it is Null of is not Able to Show. Trying to Load Again.");
        return finish(std::move(failed));
    }
    // The claim is shared because it must outlive this handler's call: the deferred decision reads
    // the marks that later reports may still add.
    unit.show([this, failed, claim = std::make_shared<Claim>(Claim{std::move(completed)})](const AdReport& report) {
        onReport(report);
        claim->note(report.step);
        if (report.step != AdStep::Closed && report.step != AdStep::ShowFailed) return;
        // Waiting lets a late reward count. With Closed, Rewarded, then this call, the reward is
        // granted; with Closed, this call, then Rewarded, `failed` has run and the callback is
        // gone.
        finish([failed, claim] {
            // The showing has its outcome now: a reward that comes after this is granted neither now nor later.
            if (!claim->decide() && failed) failed();
        });
    });
}

void AdmobRVInter::finish(Action callback) {
    // The callback runs before the next load is requested, both after a showing and when no ad was
    // ready.
    later([this, callback = std::move(callback)] {
        if (callback) callback();
        invokeLoadAd();
    });
}

void AdmobRVInter::invokeLoadAd() {
    backoff.retry(*this, [this] { loadAdmobRVInter(); });
}

void AdmobRVInter::onReport(const AdReport& report) {
    const auto log = [](const std::string& what) { Tallyvane::log("Rewarded interstitial ad " + what); };
    const AdInfo& info = report.info;
    switch (report.step) {
    case AdStep::Loaded: return log("loaded with response : " + info.networkName);
    case AdStep::LoadFailed:
        return Tallyvane::log("rewarded interstitial ad failed to load an ad with error : " + report.error);
    case AdStep::Opened: return tallyvane().pauseOpenAdsTemporarily();
    case AdStep::Impression: log("recorded an impression."); return unit.report(AdStatus::AdImpression, info);
    case AdStep::Clicked: log("was clicked."); return unit.report(AdStatus::AdClick, info);
    case AdStep::Paid:
        log(fmt::format("paid {} {}.", info.micros, info.currency));
        unit.track(info);
        return unit.reportPaid(info);
    case AdStep::Closed:
        tallyvane().enableOpenAdsWhichWereTemporarilyPaused();
        return log("full screen content closed.");
    case AdStep::ShowFailed: return log("failed to open full screen content with error : " + report.error);
    case AdStep::Rewarded: return;
    }
}

} // namespace saltmarrow
