#include "scenes/counters/Counters.h"

namespace saltmarrow {

void buildSeafood(Kitchen&) {}

} // namespace saltmarrow
