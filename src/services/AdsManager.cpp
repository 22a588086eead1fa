#include "services/AdsManager.h"

#include "engine/base/PerRun.h"

namespace saltmarrow {

int& AdsManager::CURRMODE() {
    static PerRun<int> mode{-1};
    return *mode;
}

} // namespace saltmarrow
