// One of our own advertisements on screen. One that takes the whole screen holds the game and its sound meanwhile.
#pragma once

#include "platform/ads/AdNetwork.h"

namespace saltmarrow {

class HouseAd : public Component {
public:
    static constexpr int videoSeconds = 5;

    AdRequest request;
    /// Counts the advertisements shown so far, so that the advertisers take turns.
    int turn = 0;
    std::function<void(AdStep)> report;
    /// A video tells it each second, down to 0.
    std::function<void(int secondsLeft)> showCountdown;

    void click();
    void close();

    void onStart() override;
    void onBackKey() override;

private:
    Routine playVideo();
};

} // namespace saltmarrow
