// Takes the level's start and the auto-serve boost to every jug, soup pot and waffle iron, and to their glasses.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

class Glass;
class Jug;
enum class JugKind;

class GlassHolderManager : public Component {
public:
    Links<Jug> jugs;

    std::vector<Glass*> glassesOf(JugKind kind) const;

    void upgradeGlassHolders();
    void autoServePowerUpisActive();
    void serveReadyItems();
};

// The café's glasses need nothing that the others do not: what sets them apart is in their jugs' traits.
using CoffeHolderManager = GlassHolderManager;
using WafleHolderManager = GlassHolderManager;

} // namespace saltmarrow
