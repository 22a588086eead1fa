// Shows a world's home counter, or its further one when the level is played there.
#pragma once

#include "core/data/ItemsEconomy.h"
#include "engine/Engine.h"

namespace saltmarrow {

class TableDecider : public Component {
public:
    std::array<Link<Node>, 2> tables;

    static int tableOf(const LevelRecord& level) { return level.gpNumber > 1 ? 1 : 0; }
    void onCreate() override { tables[tableOf(ItemsEconomy::level())]->show(); }
};

} // namespace saltmarrow
