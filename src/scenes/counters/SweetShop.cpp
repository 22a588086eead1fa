#include "scenes/counters/Counters.h"

namespace saltmarrow {

void buildSweetShop(Kitchen&) {}

} // namespace saltmarrow
