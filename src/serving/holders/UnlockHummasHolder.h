// Opens as many hummus holders as the hummus maker's upgrades have counted up to.
#pragma once

#include "core/data/GameConstants.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "serving/holders/Holder.h"

namespace saltmarrow {

class UnlockHummasHolder : public Component {
public:
    Links<Holder> hummerHolderOnTable;

    void onCreate() override {
        after(delay, [this] { unlockHolders(); });
    }

private:
    static constexpr double delay = 0.5;

    void unlockHolders() {
        const int count = store().getInt(GameConstants::upgradeHummusMakingCount);
        logDebug("value: {}", count);
        for (const auto& holder : hummerHolderOnTable)
            if (holder->unlockedNumber < count) holder->unlock();
    }
};

} // namespace saltmarrow
