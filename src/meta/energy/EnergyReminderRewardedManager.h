// Refills the energy for a watched video, after which its button stays hidden for half an hour of real time.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class EnergyHandler;

class EnergyReminderRewardedManager : public Component {
public:
    static constexpr const char* tag = "ENERGY";

    Link<Node> RewardedButton;
    Link<EnergyHandler> EH;
    /// Seconds.
    float Timer = 1800;

    void ShowRewardVideo();
    void RewardedVideoComplete();

    void onEnable() override { InitialAssignments(); }

private:
    void InitialAssignments() { restart(hiding, hideWhileWaiting()); }
    static void SaveTime();
    float TimeLeft() const;
    Routine hideWhileWaiting();

    Handle hiding;
};

} // namespace saltmarrow
