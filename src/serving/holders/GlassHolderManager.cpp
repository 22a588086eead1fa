/*
 * Passes level-wide events down to the jugs and glasses. Level start and the serving pass go to
 * the jugs, which deal with their own glasses, while the auto-serve boost is given to the glasses
 * directly.
 */
#include "serving/holders/GlassHolderManager.h"

#include "serving/holders/Glass.h"
#include "stations/machines/Jug.h"

#include <algorithm>

namespace saltmarrow {

// The pointers do not own the glasses; they come in jug order, and the list is empty if no jug is
// of this kind.
std::vector<Glass*> GlassHolderManager::glassesOf(JugKind kind) const {
    std::vector<Glass*> found;
    for (const auto& jug : jugs)
        if (jug->kind == kind)
            for (const auto& glass : jug->glasses) found.push_back(glass.get());
    return found;
}

void GlassHolderManager::upgradeGlassHolders() {
    for (const auto& jug : jugs) jug->upgradeItem();
}

void GlassHolderManager::autoServePowerUpisActive() {
    for (const auto& jug : jugs)
        for (const auto& glass : jug->glasses) glass->autoServePowerUpisActive();
}

void GlassHolderManager::serveReadyItems() {
    for (const auto& jug : jugs) jug->serveAutoGlassOfJug();
    // The waffle irons, and the café's coffee jug, each end their pass with a debug line.
    for (const JugKind kind : {JugKind::WafleJuicer, JugKind::CoffeeJuicer})
        if (std::ranges::any_of(jugs, [kind](const auto& jug) { return jug->kind == kind; })) logDebug("Hello");
}

} // namespace saltmarrow
