/*
 * Requests a rewarded video, pays for it and flies an icon to the counter. onClick() records which
 * reward was asked for; RewardedVideoComplete() adds the amount first, so the flight that follows
 * is only for show. When the flight ends, the coins or ticket popup is closed.
 */
#include "core/map/VideoReward.h"

#include "core/data/ItemsEconomy.h"
#include "core/data/RemoteValues.h"
#include "core/map/LevelManager.h"
#include "core/map/MapPopups.h"
#include "core/screens/SoundManager.h"
#include "meta/menu/MainMenuUI.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

namespace {
struct Reward {
    const char* tag;
    const Balance* balance;
    int amount;
    // Null when the reward is not logged, as for gems.
    const char* event;
    double secondsBeforeFlight;
};

// Indexed by VideoReward::Kind, so the rows must keep the order of that enum.
constexpr std::array<Reward, 3> rewards{{
    {"COINSREWARDED", &ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME, RemoteValues::Get_CoinsOnRewardedVideo,
     "ad_reward_coins", 0.1},
    {"GEMSREWARD", &ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME, 4, nullptr, 0.2},
    {"TICKETSREWARDED", &ItemsEconomy::SET_GET_TOTAL_TICKETS_OF_GAME, 1, "ad_reward_ticket", 0.1},
}};

const Reward& rewardOf(VideoReward::Kind kind) {
    return rewards[static_cast<std::size_t>(kind)];
}
} // namespace

std::string_view VideoReward::tag() const {
    return rewardOf(kind).tag;
}

int VideoReward::GemsOnRewardedVideo() const {
    return rewardOf(kind).amount;
}

void VideoReward::onClick() {
    GameConstants::checkForWatchVideo() = tag();
    AdsUtility::showRewardedVideo();
}

void VideoReward::RewardedVideoComplete() {
    const Reward& reward = rewardOf(kind);
    reward.balance->add(reward.amount);
    if (kind == Kind::RewardedCoins) levelManager->mainMenuUi->showCoinsWithAnimation();
    if (kind == Kind::RewardedGems) levelManager->mainMenuUi->showGemswithAnimation();
    // Follows the payment, so the label shows the new total.
    showTickets();
    SoundManager::coinsAddSound();
    if (reward.event) CustomAnalytics::logDesignEvent(reward.event);
    after(reward.secondsBeforeFlight, [this] { MoveDiaondsToTop(); });
}

void VideoReward::showTickets() {
    if (ticketsText) ticketsText->text = fmt::format("x{}", ItemsEconomy::SET_GET_TOTAL_TICKETS_OF_GAME.get());
}

void VideoReward::MoveDiaondsToTop() {
    killTweens(*GemsImg);
    // Placing the icon on the counter for a moment yields the end point in the icon's own
    // coordinates, which the path uses.
    GemsImg->setWorldPosition(counter->worldPosition());
    const Vec2 end = GemsImg->position;
    // The last flight left the icon shrunk, hence the reset to full scale.
    GemsImg->setScale(1).show().setWorldPosition(gemsButton->worldPosition());
    // From (0, 0) to (400, 200) the bend lies at (100, 130).
    const Vec2 bend{mix(GemsImg->position.x, end.x, 0.25F), mix(GemsImg->position.y, end.y, 0.65F)};
    tween(GemsImg).path({bend, end}, 1, Ease::OutQuad);
    // At 1.1 s the shrinking outlasts the 1 s path, so the icon is hidden only after it arrives.
    tween(GemsImg).scale(0.25F, 1.1F, Ease::Linear).call([this] { ScaleDownItems(); });
}

void VideoReward::ScaleDownItems() {
    GemsImg->setWorldPosition(gemsButton->worldPosition());
    HideDiamonds();
}

void VideoReward::ClosePanel() {
    levelManager->popups->ShowRewardedCoinsPopupCross();
}

void VideoReward::HideDiamonds() {
    GemsImg->hide();
    // Gems have no popup to close here.
    if (kind == Kind::RewardedCoins) after(0.1, [this] { ClosePanel(); });
    if (kind == Kind::RewardedTicket) levelManager->popups->dialogs[Popup::Tickets]->close({});
}

} // namespace saltmarrow
