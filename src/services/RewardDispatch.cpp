// Hands the reward of a watched video to the screen that asked for it, by the tag that screen stored.
#include "services/AdsManager.h"

#include "core/data/GameConstants.h"
#include "core/map/VideoReward.h"
#include "core/screens/GameComplete.h"
#include "meta/energy/EnergyReminderRewardedManager.h"
#include "meta/menu/MainMenuUI.h"
#include "meta/rewards/OTDailyBonus.h"
#include "meta/rewards/SpinWheel.h"
#include "meta/shop/Shop.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

namespace {
/// A listener whose dialog has closed during the video is still owed its reward.
template <class Listener, auto grant = &Listener::RewardedVideoComplete>
void tell(std::string_view) {
    Listener* listener = scenes().find<Listener>();
    if (!listener) listener = scenes().find<Listener>(true);
    if (listener) (listener->*grant)();
}

void tellVideoReward(std::string_view tag) {
    const auto listeners = scenes().findAll<VideoReward>(true);
    const auto listener = std::ranges::find(listeners, tag, &VideoReward::tag);
    if (listener != listeners.end()) (*listener)->RewardedVideoComplete();
}

struct Reward {
    std::string_view tag, designEvent;
    void (*grant)(std::string_view tag);
};

constexpr std::array<Reward, 9> rewards{{
    {"ShopCheck", "RewardedVideo_Shop_Coins", tell<Shop>},
    {"MainMenucheck", "RewardedVideo_Home_Coins", tell<MainMenuUI>},
    {"GameComplete", "RewardedVideo_LevelComplete_2XCoins", tell<GameComplete>},
    {"GEMSREWARD", "RewardedVideo_GEMS", tellVideoReward},
    {"DAILYSPINREWARDS", "RewardedVideo_DailyDouble_Reward", tell<OTDailyBonus, &OTDailyBonus::giveDoubleReward>},
    {"COINSREWARDED", "RewardedVideo_Coins", tellVideoReward},
    {"TICKETSREWARDED", "RewardedVideo_Ticket", tellVideoReward},
    {"SPINWHEEL", "SPINWHEEL_Reward", tell<RewardSpinWheel>},
    {"ENERGY", "Fill_ENERGY_Reward", tell<EnergyReminderRewardedManager>},
}};
} // namespace

void AdsManager::RewardedVideoComplete(std::string_view tag) {
    const auto reward = std::ranges::find(rewards, tag, &Reward::tag);
    if (reward == rewards.end()) return;
    CustomAnalytics::logDesignEvent(reward->designEvent);
    // Some listeners check the stored tag again.
    GameConstants::checkForWatchVideo() = tag;
    reward->grant(tag);
    GameConstants::checkForWatchVideo().clear();
}

} // namespace saltmarrow
