// The advertisement that may greet a player at launch and on a return to the game. Each network has its manager; the
// chosen one also starts the networks for every format, and moves the player on from the splash scene.
#pragma once

#include "services/ads/AdUnit.h"

namespace saltmarrow {

class OpenAds : public Service {
public:
    explicit OpenAds(Network own) : unit{own, AdFormat::OpenAd} {}

    /// Starts the splash wait and the networks on the next frame.
    void CallFromFirebase_StartOpenAdFuntionality();
    /// The game has the focus again.
    void checkForOpenAdsOnStateChanged();
    bool IsOpenAdAvailable() const;
    bool isShowing() const { return isShowingOpenAd; }
    /// The splash scene waits only so long for an advertisement.
    void startSceneWaitCoroutine() { AdWaitCoroutine = run(MaxWaitToSwitchScenes()); }
    void stopSceneWaitCoroutines() { AdWaitCoroutine.stop(); }

protected:
    /// Starts its own network, and after it the other if some format needs that one.
    virtual void InternalOpeanAdOnStartup() = 0;
    void decideOnStartUpAd();

private:
    static Routine MaxWaitToSwitchScenes();
    void leaveSplash();
    void LoadOpenAds();
    void showOpenAds();
    Routine showOpenAdInternalCoroutine(double delay);
    void showOpenAdInternal();
    bool shouldShowOpenAdOnAppStateChanged() const;
    void onOpenAdLoaded(const AdInfo& info);
    void onOpenAdFailed(const std::string& error);
    void onShowReport(const AdReport& report);
    void HandleAdDidPresentFullScreenContent(const AdInfo& info);
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const std::string& error);
    void restoreScreen();

    AdUnit unit;
    Handle AdWaitCoroutine;
    /// Universal time in milliseconds. Until the first load it is when the manager was made.
    std::int64_t loadTime = gameClock().utcMilliseconds();
    /// The views that made way, and come back afterwards.
    std::vector<AdFormat> hiddenViews;
    bool isShowingOpenAd = false, openAdIsShownOnceOnStart = false;
    /// The start-up advertisement does not count towards the gap before an interstitial.
    bool isStartUpAd = false;
};

class AdmobOpenAds final : public OpenAds {
public:
    AdmobOpenAds() : OpenAds(Network::Admob) {}

private:
    void InternalOpeanAdOnStartup() override;
};

class MaxOpenAds final : public OpenAds {
public:
    MaxOpenAds() : OpenAds(Network::Max) {}

private:
    void InternalOpeanAdOnStartup() override;
};

} // namespace saltmarrow
