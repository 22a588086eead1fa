#include "scenes/counters/Counters.h"

namespace saltmarrow {

void buildShawarma(Kitchen&) {}

} // namespace saltmarrow
