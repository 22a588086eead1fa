/*
 * Fills the target display when a level is set up and updates it with each new count.
 * setTargetIconAndText has to come before addToTarget, because it stores the total that the bar is
 * measured against. Bonus levels write the count to a label of their own.
 */
#include "core/kitchen/TargetedScript.h"

#include "core/data/GameConstants.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/Tutorial.h"
#include "services/AdsManager.h"

namespace saltmarrow {

namespace {
constexpr float fillSeconds = 0.2F;
constexpr float throbSize = 1.2F, throbSeconds = 0.1F;

void showSprite(Image& image, const std::vector<Sprite>& sprites, int index) {
    // An index outside the list leaves the image with the sprite it had.
    if (index >= 0 && index < std::ssize(sprites)) image.sprite = sprites[static_cast<std::size_t>(index)];
}
} // namespace

void TargetedScript::onCreate() {
    if (!GameManager::isBonusLevel()) return;
    bonus_TargetCurrentText->node().show();
    targetCurrentText->node().hide();
    targetTotalText->node().hide();
}

void TargetedScript::setTargetIconAndText(int iconNumber, int totalTarget, int sideTarget) {
    totalTargetSet = totalTarget;
    // Code 0 means no side rule: nothing is sent to the tutorial and the icon is hidden.
    if (sideTarget != 0) Tutorial::sendIDForTutorial(keyOf(GameConstants::sideTargetTutorial, sideTarget));
    showSprite(*sideTargetImage, sideTargetSprites, sideTarget);
    sideTargetImage->node().setActive(sideTarget != 0);

    showSprite(*targetedIcon, targetIconSprite, iconNumber);
    fillBar->fillAmount = 0;
    targetTotalText->text = fmt::format("/{}", totalTarget);
    currentText().text = "0";
}

void TargetedScript::addToTarget(int amount) {
    currentText().text = std::to_string(amount);
    if (AdsManager::isBuffetMode()) return;
    // With a target of 20, a count of 5 fills 0.25 of the bar and 25 fills it whole. A target of 0
    // takes the first branch too, so it is never divided by.
    const float reached =
        amount >= totalTargetSet ? 1 : static_cast<float>(amount) / static_cast<float>(totalTargetSet);
    tween(fillBar->node()).fill(reached, fillSeconds);
    tween(targetedIcon->node()).scale(throbSize, throbSeconds).scale(1, throbSeconds);
}

Label& TargetedScript::currentText() const {
    return GameManager::isBonusLevel() ? *bonus_TargetCurrentText : *targetCurrentText;
}

} // namespace saltmarrow
