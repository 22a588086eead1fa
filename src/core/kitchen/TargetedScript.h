// The level's target on the top bar: what is counted, how far the player has come, and the side rule.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class TargetedScript : public Component {
public:
    Link<Label> targetTotalText, targetCurrentText, bonus_TargetCurrentText;
    Link<Image> targetedIcon, sideTargetImage, fillBar;
    /// By task: coins, dishes, thumbs-up.
    std::vector<Sprite> targetIconSprite;
    /// By side-rule code; the first is not used.
    std::vector<Sprite> sideTargetSprites;

    void setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget);
    /// `amount` is the new count reached.
    void addToTarget(int amount);

    void onCreate() override;

private:
    Label& currentText() const;

    int totalTargetSet = 0;
};

} // namespace saltmarrow
