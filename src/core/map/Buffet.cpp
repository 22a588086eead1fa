/*
 * Opens the buffet's tables and prepares the screen before one is played. A stored key for each
 * table marks its opening as seen: hasNews only looks for it, while onEnable uses it up and plays
 * the opening. The target screen offers either play or buy, depending on the ticket count that
 * showTickets reads.
 */
#include "core/map/Buffet.h"

#include "core/data/ItemsEconomy.h"
#include "core/map/LevelProgress.h"
#include "core/map/TargetScreens.h"

namespace saltmarrow {

namespace {
std::string seenKeyOf(int openingLevel) {
    return fmt::format("isLevel{}BuffetOpen", openingLevel);
}
} // namespace

bool BuffetSelection::hasNews() {
    return std::ranges::any_of(
        openingLevels, [](int level) { return LevelProgress::isUnlocked(level) && !store().hasKey(seenKeyOf(level)); });
}

void BuffetSelection::onEnable() {
    for (std::size_t table = 0; table < openingLevels.size(); ++table) {
        if (!LevelProgress::isUnlocked(openingLevels[table])) continue;
        if (store().firstTime(seenKeyOf(openingLevels[table]))) {
            // The table number is captured by value, because the loop is over when the timer
            // fires.
            after(1, [this, table] { UnlockBuffetLevel(table); });
        } else {
            UnlockedItems[table]->hide();
            ParticlesList[table]->hide();
        }
    }
}

void BuffetSelection::UnlockBuffetLevel(std::size_t table) {
    UnlockedItems[table]->hide();
    ParticlesList[table]->show();
}

void TargetScreenBuffetConditions::onEnable() {
    showTickets();
    if (!isBuffetLevel(targetScreens->levelNumber)) return;
    // Worlds are counted from 1 and tables from 0.
    const int table = worldOfLevel(targetScreens->levelNumber) - 1;
    customersText->text = std::to_string(ItemsEconomy::CUSTOMER_SERVED_TABLE[table].get());
    for (int i = 0; const Link<Node>& picture : tablePictures) picture->setActive(i++ == table);
}

void TargetScreenBuffetConditions::onStart() {
    if (LevelProgress::isUnlocked(BuffetSelection::openingLevels.front()) && store().firstTime("is3TicketsGifted"))
        OnTargetContentItemClicked(ticketNotice);
}

void TargetScreenBuffetConditions::showTickets() {
    const int tickets = ItemsEconomy::SET_GET_TOTAL_TICKETS_OF_GAME.get();
    ticketsText->text = fmt::format("x{}", tickets);
    BuffetButtpnBuy->setActive(tickets <= 0);
    PlayButton->setActive(tickets > 0);
}

void TargetScreenBuffetConditions::OnTargetContentItemClicked(int index) {
    for (int i = 0; const Link<Node>& text : textList) text->setActive(i++ == index);
    targetContent->show();
    // Stops the timer of an earlier tap, which would otherwise hide the new text too soon. The
    // ticket notice stays for 5 seconds, a rule for 2.
    hidingContent.stop();
    hidingContent = after(index == ticketNotice ? 5 : 2, [this] { HideContent(); });
}

} // namespace saltmarrow
