// Tuning values: boost prices and rewards, and the few that remote settings may change.
#pragma once

namespace saltmarrow {

struct RemoteValues {
    // Boost prices, in gems.
    static constexpr int Get_NoBurnBoost = 25;
    static constexpr int Get_InstantCookBoost = 27;
    static constexpr int Get_HappyCustomerBoost = 30;
    static constexpr int Get_DoubleCoinsBoostPrice = 35;

    static constexpr int Get_CoinsOnRewardedVideo = 100;

    // Advertising; the delays are in seconds.
    static constexpr int Get_FloorID = 1;
    static constexpr int Get_OpenAd = 1;
    static constexpr int Get_AdDelay = 30;
    static constexpr int Get_OpenAdDelay = 30;

    // The map's timed offer: when it first shows, which it is and what it gives.
    static constexpr int Get_MainOfferLvl = 9;
    static constexpr int Get_NextOffer = 2;
    static constexpr int Get_NoOfBoosts = 6;
    static constexpr int Get_Gems = 50;
    static constexpr int Get_Price = 999; ///< In cents.
    static constexpr const char* GetInappValue_Title = "Black Friday";

    /// Not 0 in regions where interstitials that ask for the region check are skipped.
    static int Get_GeoValue();
    /// Interstitials show only once this level is open.
    static int GetAdAfterLevel();
    /// The number of open levels at which the player is asked for a rating.
    static int getReviewValue();
};

} // namespace saltmarrow
