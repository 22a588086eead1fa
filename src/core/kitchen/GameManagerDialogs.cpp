// The dialogs between the end of play and the results: more time or customers for gems, the gem shop, and the request
// for a rating.
#include "core/data/ItemsEconomy.h"
#include "core/kitchen/GameManager.h"
#include "core/kitchen/UiMAnager.h"
#include "core/screens/Dialog.h"
#include "core/screens/GameComplete.h"
#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizedText.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"

namespace saltmarrow {

namespace {

// The texts, analytics events and purchase counter of one offer. The table below is indexed by
// warningNumber, so its order must follow GameManager::Limit, as must iconOfAlertDialogue.
struct Offer {
    const char* heading;
    const char* question;
    const char* shownEvent;
    const char* shownWithoutGemsEvent;
    const char* boughtEvent;
    Key boughtCounter;
};

/// By what the level ran out of.
constexpr Offer offers[] = {
    {"Out of Time!", "Want 40 Seconds More?", "more_time_offer_shown", "more_time_offer_shown_nogems",
     "get_more_time_offer_purchased", GameConstants::wantMoreTimeCounter},
    {"Out of Customers!", "Want 4 Customers More?", "more_customer_offer_shown", "more_customer_offer_shown_nogems",
     "get_more_customers_offer_purchased", GameConstants::wantMoreCustomersCounter},
};

constexpr int offersPerLevel = 2;
constexpr int lowestPrice = 30, highestPrice = 39;
constexpr Pop usualPop{1.1F, 0.3F, 1, 0.3F};

// When close() reports false, neither sound plays. The follow-up is handed to the dialog, not
// called here.
void closeWithSound(Dialog& dialog, Dialog::Then then) {
    if (!dialog.close(usualPop, std::move(then))) return;
    SoundManager::buttonSound();
    SoundManager::popUpSound();
}

} // namespace

void GameManager::showWarningDialogue() {
    // The counter rises before the test, so calls one and two show an offer and the third fails
    // the level. Coming back from the shop counts as a call too: offer, shop, offer, shop ends in
    // failure.
    if (++warningDialogueCounter > offersPerLevel) return levelFailed(TargetMissed);
    const Offer& offer = offers[warningNumber];
    // A new price is drawn for each showing and kept, so resumeWithOffer charges the amount on the
    // label.
    randomGemNumber = rng().range(lowestPrice, highestPrice + 1);
    priceOfWarningDialogue->label().text = std::to_string(randomGemNumber);
    imageOfAlertDialogue->image().sprite = iconOfAlertDialogue[warningNumber];
    setText(warningHeading->label(), offer.heading);
    setText(warningdialogueText->label(), offer.question);
    // Settled when the dialog opens; the buy button then follows this answer without looking at
    // the gems again.
    shopStatus = ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME.get() < randomGemNumber;
    CustomAnalytics::logDesignEvent(shopStatus ? offer.shownWithoutGemsEvent : offer.shownEvent);
    warningDialogue->open({1.1F, 0.3F, 1, 1.5F, Ease::OutElastic});
    SoundManager::popUpSound();
}

void GameManager::clickOnNoButtonOdWarningDialogue() {
    closeWithSound(*warningDialogue, [this] { levelFailed(TargetMissed); });
}

// Leads to the shop or straight back into play, once the offer has been closed.
void GameManager::clickOnBuyButtonOfWarningDialogue() {
    closeWithSound(*warningDialogue, [this] { shopStatus ? openShopDialogue() : resumeWithOffer(); });
}

// Undoes what stopPlay did. That is possible because an offer is made before endLevel has been
// called, so hasEnded is still false and the level can get its verdict later.
void GameManager::resumeWithOffer() {
    ItemsEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME(randomGemNumber);
    gamePlayUI->show();
    showGems();
    // Both flags have to be down before customers are sent, or isSendingStopped would turn them
    // away.
    isGameCompleted = isTimeOut = false;
    if (warningNumber == ClockLimit) {
        uiManager->addSecondsTime();
        // With more time the orders start again from the first, and the count of departures
        // restarts with them.
        customerCounter = customersInOut = 0;
    } else {
        uiManager->decreaseCustomer();
        // Rewinds both counters to leave four customers to go. With a total of 20 they become 16,
        // so four more orders are sent and four departures bring the count back to 20.
        customerCounter = customersInOut = totalCustomersOfLevel - customersAtOnce;
    }
    sendFirstCustomers(customersAtOnce);
    store().add(offers[warningNumber].boughtCounter);
    CustomAnalytics::logDesignEvent(offers[warningNumber].boughtEvent);
    CustomAnalytics::spent_virtual_currency("gems", randomGemNumber);
}

void GameManager::openShopDialogue() {
    SoundManager::popUpSound();
    // Remembers that the shop was entered from an offer, so closing it brings up an offer again.
    offerWaitsForShop = true;
    shopDialogue->open(usualPop);
    CustomAnalytics::logDesignEvent("open_shop_levelfail_warning");
}

void GameManager::clickOnCrossButtonOfShop() {
    closeWithSound(*shopDialogue, [this] {
        // Reading the flag also clears it, so a later visit to the shop from elsewhere does not
        // bring up an offer.
        if (std::exchange(offerWaitsForShop, false)) showWarningDialogue();
    });
}

void GameManager::callRateDialogue() {
    rateDialogue->openAndPause({1.1F, 0.3F, 1.15F, 0.3F});
}

void GameManager::clickOnLikeButton() {
    // Any value but 0 here stops levelCompleted from asking again. The dislike button sets it too;
    // "Not Now" does not, so the request can return.
    store().setInt(GameConstants::callRateDialogue, 1);
    AdsUtility::openRateApp();
    commonThingsOnRateDialogue("Like Button Pressed from Rate Dialogue");
}

void GameManager::clickOnDontLikeButton() {
    store().setInt(GameConstants::callRateDialogue, 1);
    AdsUtility::sendFeedbackEmail();
    commonThingsOnRateDialogue("Don't Like Button Pressed from Rate Dialogue");
}

void GameManager::clickOnNotNow() {
    commonThingsOnRateDialogue("Not Now Button Pressed from Rate Dialogue");
}

// Every answer ends here. The results screen was held back while the question was open, so it is
// opened now, after the clock has been set running again.
void GameManager::commonThingsOnRateDialogue(std::string_view text) {
    gameClock().timeScale = 1;
    CustomAnalytics::logDesignEvent(std::string(text) + "_gameplay");
    SoundManager::buttonSound();
    rateDialogue->close({}, {}, Dialog::Dim::Keep);
    gameComplete->levelCompleted();
}

} // namespace saltmarrow
