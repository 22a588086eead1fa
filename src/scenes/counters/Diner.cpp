#include "scenes/counters/Counters.h"

namespace saltmarrow {

void buildDiner(Kitchen&) {}

} // namespace saltmarrow
