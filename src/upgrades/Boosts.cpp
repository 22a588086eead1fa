/*
 * Keeps the state of a boost button shown outside the kitchen's own controls: locked, on offer,
 * free to try or switched on. setBoostValues loads that state from level progress and the store,
 * clicks change it, and showState redraws the button after each change. A stored flag per kind
 * records that the boost is on, and isBuy mirrors it for a boost that was paid for. Switching on
 * from stock and switching off are counterparts, so the flag, the stock and isBuy have to change
 * together.
 */
#include "upgrades/Boosts.h"

#include "core/data/RemoteValues.h"
#include "core/map/LevelProgress.h"
#include "core/screens/SoundManager.h"
#include "services/CustomAnalytics.h"
#include "upgrades/BoostsManager.h"

namespace saltmarrow {

// The rows are filled by position, so their values must keep the order of the fields in BoostKind.
// The table is static, which keeps the returned span valid after the call.
std::span<const BoostKind> boostKinds() {
    using namespace GameConstants;
    // clang-format off
    static constexpr BoostKind kinds[] = {
        {"StoveBoost", RemoteValues::Get_NoBurnBoost, 5, ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN,
         autoOfStoves, noBurnBoostFirstUse, "BoostTest1", "noburn_boost", "NoBurnBoostDialogOpen"},
        {"StoveInstantBoost", RemoteValues::Get_InstantCookBoost, 7, ItemsEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK,
         instantOfStoves, instantCookBoostFirstUse, "BoostTest2", "instantcook_boost", "instantcook_boost_dialog_open"},
        {"CustomerBoost", RemoteValues::Get_HappyCustomerBoost, 9, ItemsEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY,
         autoOfCustomer, noAngryCustomerBoostFirstUse, "BoostTest3", "cutomer_boost", "cutomer_boost_dialog_open"},
        {"DoubleCoinsBoost", RemoteValues::Get_DoubleCoinsBoostPrice, 10, ItemsEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS,
         doubleCoins, doubleCoinsBoostFirstUse, "BoostTest4", "doublecoin_boost", "doublecoin_boost_dialog_open"},
    };
    // clang-format on
    return kinds;
}

void Boosts::setBoostValues() {
    unlocked = LevelProgress::isUnlocked(kind.unlockLevel);
    const bool isFirstPass = unlocked && store().firstTime(kind.firstFreePass);
    // The second pass is not consulted while the first one holds, so it is kept for a later visit:
    // the first visit uses one pass, the next the other, and after that the stored flag decides.
    isFirstTry = isFirstPass || (unlocked && store().firstTime(kind.secondFreePass));
    if (isFirstTry)
        store().setInt(kind.onFlag, 1);
    else // The flag outlasts this scene, and a boost that is still on must not be paid for again.
        isBuy = store().isSet(kind.onFlag);
    // The arrow belongs to the first pass alone; a second free try goes without it.
    if (pointingArrow) pointingArrow->setActive(isFirstPass);
    showState();
}

void Boosts::offerFreeTry() {
    // Opens the boost whatever the level, for this object only: nothing is stored, and
    // setBoostValues works both values out again.
    unlocked = isFirstTry = true;
    showState();
}

void Boosts::clickOnBoost() {
    // Either hint may be unset, hence the test of each link.
    for (const Link<Node>& hint : {pointingArrow, targetScreenBoostTutorial})
        if (hint) hint->hide();
    SoundManager::buttonSound();
    // A boost that is on is switched off before anything else is looked at, so a second click
    // takes back the first and spends nothing more.
    if (isBuy) return unBoostItem();
    if (!unlocked) return boostsManager->showInformation(kind.unlockLevel);

    // Owned boosts start at once; otherwise the manager takes over with this button, and nothing
    // is switched on here.
    if (comesFromStock()) {
        boostItem();
        CustomAnalytics::logDesignEvent(keyOf(kind.event, "_enable"));
    } else {
        boostsManager->clickOnBoosts(*this);
        CustomAnalytics::logDesignEvent(kind.dialogEvent);
    }
}

// Takes one from the stock without looking at the count; clickOnBoost comes here only after
// comesFromStock has agreed.
void Boosts::boostItem() {
    store().setInt(kind.onFlag, 1);
    kind.stock.subtract(1);
    boostItemCommon();
    CustomAnalytics::logDesignEvent(keyOf(kind.event, "_purchased"));
}

void Boosts::unBoostItem() {
    store().setInt(kind.onFlag, 0);
    // Gives back what boostItem took: a stock of 3 goes to 2 when switched on and to 3 again when
    // switched off.
    kind.stock.add(1);
    unBoostItemCommon();
}

// Changes just the button, not the stored flag or the stock, which are up to the caller.
void Boosts::boostItemCommon() {
    isBuy = true;
    showState();
}

void Boosts::unBoostItemCommon() {
    isBuy = false;
    showState();
}

void Boosts::showState() {
    const bool isAvailable = unlocked && !isBuy;
    // An owned boost goes before a free try, so the player sees the count instead of the free tag.
    const bool isFree = isFirstTry && !comesFromStock();
    const int stock = kind.stock.get();
    locks->setActive(!unlocked);
    onMark->setActive(isBuy);
    freeTag->setActive(isAvailable && isFree);
    // The free tag and the counter exclude each other, and both are hidden while the boost is
    // locked or on. Unlocked, off and with no free try, a stock of 2 shows \"2\" and an empty one
    // \"+\".
    counter->setActive(isAvailable && !isFree);
    textForNumberOfBoosts->text = stock > 0 ? std::to_string(stock) : "+";
}

} // namespace saltmarrow
