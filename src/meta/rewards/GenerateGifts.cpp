/*
 * Keeps count of the gift boxes owed to the player and shows them one after another as the map's
 * popups clear. The count is in the store, so onStart can queue again what an earlier scene left
 * waiting. Showing a box draws its gift, a click runs the reveal, and collecting closes the dialog
 * and sends the gift off. The draw sets drawn, isBoostBox and eventOnCollecting, which
 * CollectReward relies on.
 */
#include "meta/rewards/GenerateGifts.h"

#include "core/data/Key.h"
#include "core/map/LevelProgress.h"
#include "core/map/MapPopups.h"
#include "core/screens/SoundManager.h"
#include "meta/menu/MainMenuUI.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

namespace {
struct Gift {
    Prize prize;
    const char* event;
};

constexpr std::array<Gift, 4> boostGifts{{{{Good::NoBurn, 1}, "SubLevel3_Boost_NoBurn"},
                                          {{Good::HappyCustomer, 1}, "SubLevel3_Boost_NoAngry"},
                                          {{Good::InstantCook, 1}, "SubLevel3_Boost_Instant"},
                                          {{Good::DoubleCoins, 1}, "SubLevel3_Boost_2X"}}};
/// Their events end in the amount.
constexpr std::array<Gift, 3> currencyGifts{{{{Good::Coins, 250}, "SubLevel3_RewardCoins_"},
                                             {{Good::Gems, 10}, "SubLevel3_RewardGems_"},
                                             {{Good::Tickets, 1}, "SubLevel3_RewardTickets_"}}};

constexpr Key boostIsNextKey = "isBoostGifted";
constexpr Key owedKey = "GiftBoxesOwed";
constexpr int starsForBoosts = 22;
constexpr float fadeSeconds = 0.32F;

int owedBoxes() {
    return std::max(0, store().getInt(owedKey));
}
} // namespace

void GenerateGifts::oweBox() {
    store().setInt(owedKey, owedBoxes() + 1);
    queueOwedBoxes();
}

void GenerateGifts::queueOwedBoxes() {
    // Tops up the callbacks to the stored count: with 2 owed and 1 already queued, one more is
    // added.
    for (; queued < owedBoxes(); ++queued)
        popups->whenClear([this] {
            --queued;
            store().setInt(owedKey, owedBoxes() - 1);
            ShowBonusLevel3OonEachSubLevel();
        });
}

void GenerateGifts::ShowBonusLevel3OonEachSubLevel() {
    const bool boostIsNext = store().isSet(boostIsNextKey);
    // The turn passes on even when stars are short: at 21 stars a boost turn gives currency, and
    // the next box is a currency one again.
    store().setInt(boostIsNextKey, boostIsNext ? 0 : 1);
    isBoostBox = boostIsNext && LevelProgress::stars() >= starsForBoosts;

    const Gift& pick = isBoostBox ? rng().pick(boostGifts) : rng().pick(currencyGifts);
    drawn = pick.prize;
    if (isBoostBox) {
        drawn.grant();
        CustomAnalytics::logDesignEvent(pick.event);
    } else {
        eventOnCollecting = keyOf(pick.event, drawn.amount);
    }
    // A reveal still running for the last box would otherwise show its picture and button over
    // this one.
    revealing.stop();
    BonusLevel3OonEachSubLevel->open(opening);
}

void GenerateGifts::OnBoxClicked() {
    // The reveal hides the hint first, so further clicks on an opened box do nothing.
    if (hint->isActive()) restart(revealing, reveal());
}

Routine GenerateGifts::reveal() {
    hint->hide();
    wobble->stop();
    particles->show();
    cover->play();
    SoundManager::boxOpeningSound();
    co_await seconds(0.5);
    giftPicture->show();
    co_await seconds(0.5);
    CollectRewardButton->show();
}

void GenerateGifts::CollectReward() {
    // Nothing is granted or logged unless this call closes the dialog.
    if (!BonusLevel3OonEachSubLevel->close({opening.rest, 0, opening.rest, fadeSeconds})) return;
    if (!isBoostBox) {
        drawn.grant();
        CustomAnalytics::logDesignEvent(eventOnCollecting);
    }
    if (drawn.good == Good::Coins) mainMenuUI->showCoinsWithAnimation();
    if (drawn.good == Good::Gems) {
        SoundManager::coinsAddSound();
        mainMenuUI->showGemswithAnimation();
    }
    celebrate(drawn, giftPicture->worldPosition());
    giftPicture->hide();
    CollectRewardButton->hide();
    SoundManager::coinsCollectRewardSound();
}

void GenerateGifts::BonusLevel3OonEachSubLevelCross() {
    BonusLevel3OonEachSubLevel->close({opening.rest, 0, opening.rest, 0.2F});
}

} // namespace saltmarrow
