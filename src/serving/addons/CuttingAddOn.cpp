/*
 * Steps the add-on's picture through the frames of a cut, then hands over its portions one after
 * another.
 */
#include "serving/addons/CuttingAddOn.h"

namespace saltmarrow {

namespace {

constexpr double cutSeconds = 5;
constexpr int portionsOfACut = 3;

} // namespace

void CuttingAddOn::DoActiveItems() {
    AddOn::DoActiveItems();
    onionPlatesForUnlock->setActive(node().isActive());
}

Routine CuttingAddOn::startCutting() {
    playPreparingSound();
    // Ten frames would last 0.5 s each; instant cooking still runs through them, but with zero
    // waits.
    const double frameSeconds = isInstantCookOn ? 0 : cutSeconds / static_cast<double>(cutAnimation.size());
    for (const LevelSprites& frame : cutAnimation) {
        node().image().sprite = frame[level];
        co_await seconds(frameSeconds);
    }
    rules.cueAfterCut.send(*this);
    showRawImage();
    for (int portion = 0; portion < portionsOfACut; ++portion) handOver();
}

} // namespace saltmarrow
