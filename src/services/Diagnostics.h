// Small aids for a phone build and its test controls.
#pragma once

#include "platform/AndroidBridge.h"

namespace saltmarrow {

/// Starts the phone's watchdog for a frozen main thread.
class PreemptANRs : public Component {
public:
    Link<AndroidBridge> bridge;

    void onStart() override { call("create", "start"); }
    void OnTestButtonClicked() const { call("start", "generateANROnMainThreadTEST"); }

private:
    void call(const char* first, const char* second) const {
        for (const char* method : {first, second}) bridge->callStatic("ANRSupervisor", method);
    }
};

class NativeAndroidBridge : public Component {
public:
    Link<AndroidBridge> bridge;

    void showAndroidToast(const std::string& text) const {
        logDebug("showAndroidToast() called");
        bridge->showLongToast(text);
    }
};

struct AdTesting {
    static void ShowInterstitialAdsclicked() { logDebug("Play Button Clicked"); }
    static void ShowRewardedAdsclicked() { logDebug("Incentive Button Clicked"); }
    static void ShowBannerAds() { ShowRewardedAdsclicked(); }
};

} // namespace saltmarrow
