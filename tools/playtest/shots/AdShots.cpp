/*
 * Sets up the screens in which advertisements or the rating dialog appear, each under a name and
 * with a function that brings the game there. A setup prepares settings and ads first, then opens
 * the map or a level, and finally lets time pass until the wanted moment.
 */
#include "core/map/LevelProgress.h"
#include "playtest/AdSetup.h"
#include "playtest/KitchenSetup.h"
#include "playtest/MapSetup.h"
#include "playtest/Shots.h"
#include "services/AdsUtility.h"
#include "services/Tallyvane.h"

namespace saltmarrow {
namespace {

// Settings and ads are in place before the map opens, so that it starts with both.
void openMapWithAds(Session& game, std::string_view remoteSettings = "{}") {
    useRemoteSettings(game, remoteSettings);
    fillEveryFormat();
    openMapAfter(game, 4);
}

void startVideo(Session& game) {
    openMapAfter(game, 4);
    tapThrough(game, {"FreeCoins", "Watch"});
}

const Shots screens{
    {"ad-video", startVideo},
    {"ad-video-earned",
     [](Session& game) {
         startVideo(game);
         // The same video as in the shot before, 3.6 seconds further on.
         game.advance(3.6);
     }},
    {"ad-rewarded-interstitial",
     [](Session& game) {
         openMapWithAds(game, R"({"isRVInterAdmob": true, "SDKisBannerAdmob": true})");
         tallyvane().showRVInter("", {});
         game.advance(2);
     }},
    {"ad-interstitial",
     [](Session& game) {
         openMapWithAds(game);
         // The rectangle is up for a second before the interstitial is requested, so the shot
         // begins from a screen that already has an ad.
         tallyvane().showBigBanner("", AdPlace::BottomLeft);
         game.advance(1);
         AdsUtility::showAd(false, "OnExit");
         game.advance(2);
     }},
    {"ad-kitchen-button",
     [](Session& game) {
         fillEveryFormat();
         skipIntroductions();
         LevelProgress::unlock(2);
         openLevel(game, 12);
         game.advance(5);
     }},
    {"ad-app-open",
     [](Session& game) {
         // Filled before the launch, because this ad belongs to the start of the game.
         fillEveryFormat();
         game.launch();
         game.advance(3);
     }},
    {"ad-banner-and-rectangle",
     [](Session& game) {
         openMapWithAds(game);
         tallyvane().showBigBanner("", AdPlace::BottomLeft);
         game.advance(1);
     }},
    {"ad-banner-adaptive",
     [](Session& game) {
         openMapWithAds(game);
         tallyvane().ShowBanner("", {.place = AdPlace::Bottom, .adaptive = true});
         game.advance(1);
     }},
    {"rate-us",
     [](Session& game) {
         // The switch for the review dialog is set before the map opens; the star is tapped only
         // after that.
         useRemoteSettings(game, R"({"SDKEnableInAppReview": true})");
         game.advance(1);
         openMapAfter(game, 4);
         tapThrough(game, {"Star 4"});
     }},
};

} // namespace
} // namespace saltmarrow
