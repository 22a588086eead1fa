/*
 * Offers a finished item to customers, by tap or by auto-serve, through one shared path that
 * refuses items not ready or already sent.
 */
#include "serving/holders/ReadyItem.h"

#include "core/kitchen/GameManager.h"
#include "core/kitchen/Tutorial.h"

namespace saltmarrow {

void ReadyItem::onTap() {
    const TutorialDismissal& dismissal = dish().dismissal;
    if (dismissal.always || (dismissal.afterStep && store().isSet(dismissal.afterStep))) Tutorial::offTutorial();
    if (isClickable) offer();
}

void ReadyItem::serveAuto() {
    if (isAutoServeOn) offer();
}

void ReadyItem::offer() {
    if (isSentToCustomer || !isReady()) return;
    idOfProduct = dish().id;
    // Read at each offer, so a price change also reaches items that were made earlier.
    priceOfServingItem = dish().price.get();
    isDrink = dish().isDrink;
    gameManager->clickedOnItemForServing(node());
    // The flag is read again to learn whether a customer took the item; if not, it stays where it
    // is and can be offered again.
    if (!isSentToCustomer) return;
    node().tapTarget = false;
    station->bringToFront();
    onSent();
}

} // namespace saltmarrow
