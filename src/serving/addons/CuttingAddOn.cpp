#include "serving/addons/CuttingAddOn.h"

#include "serving/plates/PlateManager.h"

namespace saltmarrow {

namespace {

constexpr double cutSeconds = 5;
constexpr int portionsOfACut = 3;

} // namespace

void CuttingAddOn::DoActiveItems() {
    AddOn::DoActiveItems();
    onionPlatesForUnlock->setActive(node().isActive());
}

Routine CuttingAddOn::prepare() {
    playKitchenSound();
    const double frameSeconds = isInstantCookOn ? 0 : cutSeconds / static_cast<double>(cutAnimation.size());
    for (const LevelSprites& frame : cutAnimation) {
        node().image().sprite = frame[level];
        co_await seconds(frameSeconds);
    }
    plateManager->send(rules.cueAfterCut);
    showRawImage();
    for (int portion = 0; portion < portionsOfACut; ++portion) handOver();
}

} // namespace saltmarrow
