#include "scenes/counters/Counters.h"

namespace saltmarrow {

void buildStreetStall(Kitchen&) {}

} // namespace saltmarrow
