#include "scenes/counters/Counters.h"

namespace saltmarrow {

void buildBreakfast(Kitchen&) {}

} // namespace saltmarrow
