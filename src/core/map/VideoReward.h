// The map's three rewards for a watched video: coins, gems and a buffet ticket.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class LevelManager;

class VideoReward : public Component {
public:
    enum class Kind { RewardedCoins, RewardedGems, RewardedTicket };

    Kind kind = Kind::RewardedCoins;
    Link<LevelManager> levelManager;
    /// The icon that flies from the button to the counter.
    Link<Node> GemsImg, gemsButton, counter;
    /// Only the ticket popup has it.
    Link<Label> ticketsText;

    std::string_view tag() const;
    int GemsOnRewardedVideo() const;

    /// Asks for the video.
    void onClick();
    void RewardedVideoComplete();

    void onEnable() override { showTickets(); }

private:
    void showTickets();
    void MoveDiaondsToTop();
    void ScaleDownItems();
    void HideDiamonds();
    void ClosePanel();
};

} // namespace saltmarrow
