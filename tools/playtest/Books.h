// What has to hold of any save, at the end of any frame. Each check throws an Error that says what does not.
#pragma once

namespace saltmarrow::books {

/// No balance is negative, and the coins are what was earned less what was spent.
void checkBalances();
/// The coins spent are the price of the upgrades owned: nothing is paid for and missing, or owned and unpaid.
void checkPurchases();

} // namespace saltmarrow::books
