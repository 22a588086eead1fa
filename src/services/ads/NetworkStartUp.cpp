// The order in which each app-open manager starts the two networks.
#include "services/ads/OpenAds.h"

#include "platform/ServiceSettings.h"
#include "services/Tallyvane.h"
#include "services/ads/InterestitialsManager.h"
#include "services/ads/RewardedAds.h"
#include "services/consent/Consent.h"

namespace saltmarrow {

namespace {
// Consent and the child setting are read at the moment of the call, so both must be settled before
// the network starts.
AdNetworkSetup maxSetup() {
    return {.key = serviceSetting("ads/Max/key"),
            .userId = "USER_ID",
            .hasUserConsent = Consent::isGiven(),
            .isAgeRestricted = tallyvane().isChildDirected};
}

// Runs from a network's start-up callback and loads only the formats whose switch points to that
// network. When both networks start, each full-screen format is therefore asked for once, by the
// network that owns it. App-open ads are not among them; decideOnStartUpAd sees to those.
void loadFormatsOf(Network network) {
    const Tallyvane& facade = tallyvane();
    if (networkIf(facade.areIntertitialsAdmob) == network) facade.interstitials->loadInterestitials();
    if (networkIf(facade.areRewardedAdmob) == network) facade.rewardedVideos->loadRewardedVideoAds();
    if (network == Network::Admob && facade.isRVInterAdmob) facade.rewardedInterstitials->loadAdmobRVInter();
    if (network == Network::Max && facade.isTestModeEnabled) facade.networks.max->openMediationDebugger();
}
} // namespace

void AdmobOpenAds::InternalOpeanAdOnStartup() {
    tallyvane().networks.admob->initialize({}, [this] {
        const Tallyvane& facade = tallyvane();
        decideOnStartUpAd();
        Tallyvane::log("Admob SDK Initted.");
        loadFormatsOf(Network::Admob);
        // The second network starts only if one of these two formats needs it. With interstitials
        // on Admob and rewarded videos on Max, Admob's pass has loaded the interstitials, and
        // Max's pass below loads just the videos.
        if (facade.areIntertitialsAdmob && facade.areRewardedAdmob) return Tallyvane::log("Inters & RV from Admob.");

        Tallyvane::log("Inters or Rewarded are Max, Initing Max.");
        AdNetworkSetup setup = maxSetup();
        setup.doNotSell = facade.isChildDirected;
        facade.networks.max->initialize(setup, [] {
            loadFormatsOf(Network::Max);
            Tallyvane::log("Max SDK Initted.");
        });
    });
}

void MaxOpenAds::InternalOpeanAdOnStartup() {
    tallyvane().networks.max->initialize(maxSetup(), [this] {
        const Tallyvane& facade = tallyvane();
        Tallyvane::log("Max SDK Initted.");
        // The app-open decision comes before the other formats' loads, since the player may be
        // waiting on the splash scene for it.
        decideOnStartUpAd();
        loadFormatsOf(Network::Max);
        const bool hasFullScreen = facade.areIntertitialsAdmob || facade.areRewardedAdmob;
        // Any one of the four switches is enough to start Admob. With only isBannerAdmob set,
        // hasFullScreen is false and the callback below finds no format to load.
        if (!hasFullScreen && !facade.isBannerAdmob && !facade.isRVInterAdmob)
            return Tallyvane::log("Admob Not Inited for Banners.");

        // hasFullScreen is captured by value because the callback may run after the enclosing one
        // has returned.
        facade.networks.admob->initialize({}, [hasFullScreen] {
            Tallyvane::log(hasFullScreen ? "Admob Inited for Inters or Rewarded." : "Admob Inited for Banners.");
            loadFormatsOf(Network::Admob);
        });
    });
}

} // namespace saltmarrow
