// Builds the eight customers, with their order bubbles, and the four places where they stand.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class CustomerManager;

/// `firstCharacter` is the one who comes first, so that levels do not all open with the same faces.
CustomerManager& addCustomers(Node& parent, int firstCharacter);
/// Sends the sparkle of each payment to this icon, flying in `layer`.
void aimPaymentsAt(CustomerManager& manager, Node& targetIcon, Node& layer);

} // namespace saltmarrow
