// What screens ask of advertising and of the app store.
#pragma once

#include <functional>
#include <string_view>

namespace saltmarrow {

struct AdsUtility {
    /// Asks for an interstitial; with `checkGeoValue`, only in regions that allow it.
    static void showAd(bool checkGeoValue, std::string_view placeholderName, std::function<void()> callback = {});
    /// The caller first stores its reward's tag in GameConstants::checkForWatchVideo(); this call uses it up.
    static void showRewardedVideo();
    /// While one covers the screen, the back key is its own.
    static bool isAdOnScreen();
    static void showBanner();
    static void hideBanner();
    static void hideRectBanner();
    /// Opens the game's page in the store of the settings, if they name one.
    static void openRateApp();
    /// Opens a letter to the support address of the settings.
    static void sendFeedbackEmail();
};

} // namespace saltmarrow
