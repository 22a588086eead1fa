#include "scenes/counters/Counters.h"

namespace saltmarrow {

void buildCafe(Kitchen&) {}

} // namespace saltmarrow
