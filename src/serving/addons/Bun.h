// Sources of loose buns, which go under a burger or a fish that is already on its plate, and the list of them.
#pragma once

#include "core/kitchen/TappingItems.h"

namespace saltmarrow {

class PlateManager;

class Bun : public TappingItems {
public:
    enum class Kind { PattyBun, SausagesBun };

    explicit Bun(Kind which) : kind(which) {}

    Kind kind;
    Link<PlateManager> plateManager;
    /// A bun on a plate, as it is now and at each of the patty's three upgrade stages.
    Sprite bunImages;
    LevelSprites upgradedBunImage;

    void upgradeItem();
    void onTap() override;
};

class BunManager : public Component {
public:
    Links<Bun> buns;

    void upgradeBuns();
};

} // namespace saltmarrow
