/*
 * Runs the upgrade screen: a rack of cards for each world, and the dialog that sells an item for
 * coins. The items are made once, in the constructor; refresh reads their state from the store and
 * redraws, and it runs when a rack is shown, after a purchase and when the balance changes. A tap
 * on an open item stores the card and its price, OK checks the coins again, and buy takes them,
 * writes the upgrade and refreshes. The recommendation checks do not walk the items, so they
 * answer from the last walk.
 */
#include "upgrades/UpgradeItemsManager.h"

#include "core/data/ItemsEconomy.h"
#include "core/map/LevelManager.h"
#include "core/map/TargetScreens.h"
#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizedText.h"
#include "meta/menu/MainMenuUI.h"
#include "services/CustomAnalytics.h"
#include "upgrades/UpgradeCard.h"

#include <algorithm>

namespace saltmarrow {

namespace {

constexpr Pop dialogPop{1.2F, 0.2F, 1, 0.2F};
constexpr Pop shopOpening{0.95F, 0.2F, 0.85F, 0.2F};

/// Before this level only the items on trial are pointed out.
constexpr int firstRecommendingLevel = 9;
constexpr int buyHintLevel = 4;
constexpr double buyHintDelay = 0.25;
constexpr Key hasBoughtAnything = "ISStoveUpgrade";
constexpr Key plateHintShown = "ISPlateUpgrade";
constexpr Key buyHintShown = "TutorialBuyAnItem";

int coins() {
    return ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME.get();
}

void fill(const UpgradeItemsManager::Row& row, std::string_view caption, int from, int to) {
    row.node->setActive(!caption.empty());
    if (caption.empty()) return;
    setText(*row.caption, caption);
    row.from->text = std::to_string(from);
    row.to->text = std::to_string(to);
}

// Goes by the table of the current level. Purchases at tables other than 0 and 1 are not counted.
void updateAchievementData() {
    const int table = ItemsEconomy::level().gpNumber;
    if (table == 0) store().add(GameConstants::table1UpgradeCounts);
    if (table == 1) store().add(GameConstants::table2UpgradeCounts);
}

} // namespace

// The order is world, counter, then row. A card finds its item by its index in this list, so the
// order must not change once cards exist.
UpgradeItemsManager::UpgradeItemsManager() {
    for (int world = 1; world <= rackCount; ++world)
        for (const Counter counter : countersOfWorld(world))
            for (const UpgradeKind& kind : upgradesOf(counter)) upgradeItems.emplace_back(kind, tableNumberOf(counter));
}

int UpgradeItemsManager::levelNumber() const {
    return levelManager->targetScreens->levelNumber;
}

void UpgradeItemsManager::upgradeAllITemStatus() {
    for (UpgradeItems& item : upgradeItems) item.updateStatusOfUpgrade(levelNumber());
}

bool UpgradeItemsManager::checkIsAllItemsUpgraded() {
    upgradeAllITemStatus();
    return std::ranges::all_of(upgradeItems, &UpgradeItems::isUpgradedComplete);
}

bool UpgradeItemsManager::isAnyRecomendationAvailabe() const {
    return std::ranges::any_of(upgradeItems, [balance = coins()](const UpgradeItems& item) {
        return item.canBeBoughtWith(balance) && item.tableNumber == ItemsEconomy::level().gpNumber;
    });
}

bool UpgradeItemsManager::shouldUpgradeButtonShow() const {
    return std::ranges::any_of(upgradeItems, [balance = coins()](const UpgradeItems& item) {
        return !item.isUpgradedComplete && balance >= item.priceOfUpgrade;
    });
}

// On level 8 only items on trial are marked, however many coins there are; from level 9 on, each
// item that totalCoins can pay for. refresh sets totalCoins and walks the items before it calls
// this.
void UpgradeItemsManager::recommendOption() const {
    const bool onlyTrials = levelNumber() < firstRecommendingLevel;
    for (const Link<UpgradeCard>& card : cards)
        card->recommendationMark->setActive(onlyTrials ? card->item().isOnTrial
                                                       : card->item().canBeBoughtWith(totalCoins));
}

void UpgradeItemsManager::open(int level) {
    // The plate hint belongs to the visit of the very first purchase.
    if (store().isSet(hasBoughtAnything)) store().setInt(plateHintShown, 1);
    node().show();
    showRack(worldOfLevel(level) - 1);
    // showRack comes first, because a rack is built when it is first shown. A rack can hold
    // several counters, three in world 4, so the view moves to that of the current level.
    const Node& cabinet = *cabinets[static_cast<int>(ItemsEconomy::level().counter())];
    cabinet.getInParents<ScrollView>()->centreOn(cabinet.position);
    if (level == buyHintLevel) after(buyHintDelay, [this] { openTutorialToBuyAnItem(); });
}

// A rack is built once and then kept. It has to be shown before refresh runs, which redraws only
// the cards whose node is shown.
void UpgradeItemsManager::showRack(int index) {
    if (allRackWindows[rackShown]) allRackWindows[rackShown]->hide();
    rackShown = index;
    if (!allRackWindows[index]) allRackWindows[index] = buildRack(index + 1);
    allRackWindows[index]->show();
    previousArrow->setActive(index > 0);
    nextArrow->setActive(index < rackCount - 1);
    refresh();
}

void UpgradeItemsManager::refresh() {
    // onUpdate compares this with the balance, and would refresh on every frame if it were left
    // behind.
    totalCoins = coins();
    coinsText->text = std::to_string(totalCoins);
    // Every item is walked, since several can share one stored price or time. Otherwise a second
    // item would keep its old advantageTo and write it back when bought.
    upgradeAllITemStatus();
    for (const Link<UpgradeCard>& card : cards)
        if (card->node().isShown()) card->changeStatusOfUpgradeItem();
    recommendOption();
}

void UpgradeItemsManager::onUpdate(float) {
    // The shop opens over the rack, and coins bought there have to show here.
    if (coins() != totalCoins) refresh();
}

void UpgradeItemsManager::openTutorialToBuyAnItem() {
    // The screen can be closed during the delay, and then firstTime is not even asked.
    if (node().isActive() && store().firstTime(buyHintShown)) BuyStoveItemTutorial->show();
}

void UpgradeItemsManager::hideHints() {
    for (const Link<Node>& hint : {BuyStoveItemTutorial, BuyPlateItemTutorial})
        if (hint) hint->hide();
}

void UpgradeItemsManager::clickOnChangeRack(int step) {
    arrowNudge->setEnabled(false);
    SoundManager::itemTapSound();
    showRack(std::clamp(rackShown + step, 0, rackCount - 1));
    CustomAnalytics::logDesignEvent("upgrades_back_forth");
}

void UpgradeItemsManager::clickOnContineuButton() {
    SoundManager::buttonSound();
    SoundManager::popDownSound();
    hideHints();
    node().hide();
    CustomAnalytics::logDesignEvent("shop_closed_upgrades");
    levelManager->targetScreens->showTargetScreen();
}

void UpgradeItemsManager::clickOnItemForUpgrade(UpgradeCard& card) {
    const UpgradeItems& item = card.item();
    if (!item.isUnlocked) {
        setText(*infoDialogueText, "Unlock after Level {0}", item.kind.gate.shownLevel);
        infoDialogue->open(dialogPop);
        return;
    }
    upgradeItemForRequest = card;
    upgradeReqCoins = item.priceOfUpgrade;
    okBuys = buttons.offer(upgradeReqCoins, coins());
    commonInformationForUpgradedItem(card);
    unlockItemDialogue->open(dialogPop);
}

void UpgradeItemsManager::commonInformationForUpgradedItem(const UpgradeCard& card) {
    const UpgradeItems& item = card.item();
    const int stage = item.unlockedNumber;
    setText(*itemTitle, card.title);
    pictureNow->destroyChildren();
    pictureNext->destroyChildren();
    card.drawStage(*pictureNow, stage);
    card.drawStage(*pictureNext, stage + 1);

    fill(quatityInformationPart, card.quantityCaption, stage, stage + 1);
    fill(advantageInformationPart, card.advantageCaption, item.advantageFrom, item.advantageTo);
    // The kind is the index, None included, so the list needs an icon for each of the four kinds,
    // in the order of the enum.
    advantageIcon->sprite = advantageIcons.at(static_cast<std::size_t>(item.kind.effect.kind));
}

void UpgradeItemsManager::clickOnCrossButtn(Link<Dialog> dialog) {
    if (!dialog->close(dialogPop)) return;
    SoundManager::buttonSound();
    SoundManager::popDownSound();
}

void UpgradeItemsManager::clickOnOkButton() {
    if (!unlockItemDialogue->isOpen()) return;
    clickOnCrossButtn(unlockItemDialogue);
    // The coins are compared again, because the balance can have changed since the dialog was
    // filled.
    if (okBuys && coins() >= upgradeReqCoins) return buy(*upgradeItemForRequest);
    levelManager->mainMenuUi->openShop(ShopTab::Coins, shopOpening);
    CustomAnalytics::logDesignEvent("shop_opened_upgrades");
}

void UpgradeItemsManager::buy(UpgradeCard& card) {
    const UpgradeItems& item = card.item();
    store().setInt(hasBoughtAnything, 1);
    updateAchievementData();
    SoundManager::upgradeItemSound();
    ItemsEconomy::SUBTRACT_TOTAL_COINS_OF_GAME(upgradeReqCoins);
    levelManager->mainMenuUi->showCoins();
    // Uses the stage and advantageTo from before the purchase, so it has to run before refresh
    // overwrites them.
    item.upgradeClickedItem();
    refresh();
    card.celebrate();

    // Comes before the plate hint is shown, as it would hide that one too.
    hideHints();
    if (item.kind.prefix == GameConstants::unlockPattyStoves && store().firstTime(plateHintShown))
        BuyPlateItemTutorial->show();

    // refresh has already raised unlockedNumber, so one is taken off: the first purchase moves it
    // from 1 to 2 and is logged as 1.
    const std::string detail = fmt::format("Upgrade:{},TableNo:{}", item.unlockedNumber - 1, item.tableNumber);
    CustomAnalytics::upgrade_item(item.kind.name, detail);
    CustomAnalytics::spent_virtual_currency("coins", upgradeReqCoins);
    logDebug("{} {} time", item.kind.name, item.unlockedNumber - 1);
}

} // namespace saltmarrow
