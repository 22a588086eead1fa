/*
 * Fills the card for one sub-level from its LevelRecord. show() sets the number, pictures, stars
 * and progress, switches the timer and side-rule tiles, has layOutTiles() centre the active ones,
 * and leaves the goal's icon and sentences to showTarget().
 */
#include "core/map/TargetCard.h"

#include "core/data/GameConstants.h"
#include "core/data/LevelRecord.h"
#include "meta/localisation/LocalizedText.h"

namespace saltmarrow {

namespace {
// A kind's place in targetKinds is also its icon's index in targetedIcons, so the two orders must
// match.
struct TargetKind {
    int LevelRecord::*amount;
    const char* prefix;
    const char* sentence;
    const char* timedSentence;
    const char* explanation;
};

/// The first that a record sets is its target.
constexpr std::array<TargetKind, 3> targetKinds{{
    {&LevelRecord::targetCoins, "x", "Earn {0} coins", "Earn {0} coins in {1} seconds",
     "Customers pay when their whole order is served"},
    {&LevelRecord::targetDishes, "", "Serve {0} dishes", "Serve {0} dishes in {1} seconds",
     "Every dish and drink of a finished order counts"},
    {&LevelRecord::targetThumbsUp, "", "Get {0} thumbs up", "Get {0} thumbs up in {1} seconds",
     "Serve customers quickly to get a thumbs up"},
}};
} // namespace

void TargetCard::show(const LevelRecord& record) {
    // Numbers alone, which read the same in every language.
    textForLevelNumber->text = fmt::format("{} - {}", record.levelNumber, record.subLevelNumber + 1);
    for (int world = 1; const Link<Node>& picture : restaurants)
        picture->setActive(world++ == worldOfLevel(record.levelNumber));
    // subLevelNumber counts from 0, so at 2 the first two stars are won while the label says 3.
    for (int i = 0; const Link<Image>& star : levelCounterStars)
        star->sprite = levelCounterStarSprite[i++ < record.subLevelNumber ? 1 : 0];
    for (int i = 0; const Link<Node>& key : keysOnLevelTarget) key->setActive(i++ == record.keyNumber);
    // Runs from 0 on the first sub-level to 1 on the last; the cast avoids integer division.
    fillerOfLevelCounter->fillAmount = static_cast<float>(record.subLevelNumber) / (subLevelsPerLevel - 1);

    timer->setActive(record.targetTime > 0);
    setText(*timerText, "{0}s", record.targetTime);
    sideTarget->setActive(record.sideTarget > 0);
    // at() throws for a side rule outside 0 to 3.
    sideTargetImage->sprite = sideTargetImages.at(static_cast<std::size_t>(record.sideTarget));
    // Must follow the setActive() calls above, since inactive tiles get no place.
    layOutTiles();
    showTarget(record);
}

void TargetCard::showTarget(const LevelRecord& record) {
    const auto kind = std::ranges::find_if(targetKinds, [&](const TargetKind& k) { return record.*k.amount > 0; });
    // Without a target, the texts and icons keep their previous content.
    if (kind == targetKinds.end()) return;
    const int amount = record.*kind->amount;
    for (int i = 0; const Link<Node>& icon : targetedIcons) icon->setActive(i++ == kind - targetKinds.begin());
    targetText->text = fmt::format("{}{}", kind->prefix, amount);
    setText(*targetExplanation, kind->explanation);

    const bool timed = record.targetTime > 0;
    const std::string goal = localized(timed ? kind->timedSentence : kind->sentence, amount, record.targetTime);
    const std::string rule = record.sideTarget > 0 ? localized(GameConstants::sideTargetText[record.sideTarget]) : "";
    // A timed goal without a rule stands alone. An untimed one still goes through "{0}. {1}",
    // which supplies its full stop.
    notificationText->text = timed && rule.empty() ? goal : localized(timed ? "{0}, {1}" : "{0}. {1}", goal, rule);
}

void TargetCard::layOutTiles() {
    Links<Node> tiles{target, timer, sideTarget};
    std::erase_if(tiles, [](const Link<Node>& tile) { return !tile->isActive(); });
    // Centres the row on x = 0: at spacing 100, three tiles get -100, 0 and 100, and two get -50
    // and 50.
    float x = -tileSpacing * static_cast<float>(tiles.size() - 1) / 2;
    for (const Link<Node>& tile : tiles) tile->position.x = std::exchange(x, x + tileSpacing);
}

} // namespace saltmarrow
