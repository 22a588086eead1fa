#include "scenes/counters/Counters.h"

namespace saltmarrow {

void buildGrill(Kitchen&) {}

} // namespace saltmarrow
