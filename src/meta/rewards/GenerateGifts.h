// The gift box for a level's third star. Boxes hold currency and a boost by turns, once the player has stars enough.
#pragma once

#include "core/screens/Dialog.h"
#include "meta/shop/Goods.h"

namespace saltmarrow {

class MainMenuUI;
class MapPopups;

class GenerateGifts : public Component {
public:
    static constexpr Pop opening{0.95F, 1, 0.9F, 0.75F, Ease::OutBack};

    Link<MainMenuUI> mainMenuUI;
    /// Boxes wait there for the screen to clear.
    Link<MapPopups> popups;
    Link<Dialog> BonusLevel3OonEachSubLevel;
    /// Shows a gift leaving for the wallet.
    std::function<void(Prize, Vec2 from)> celebrate;
    // Made anew for each box. The gift rises, and the particles play, by being shown.
    Link<Node> hint, particles, giftPicture, CollectRewardButton;
    Link<Animation> wobble, cover;

    Prize gift() const { return drawn; }

    /// A box is owed for a level's third star. It is kept until its turn comes, also across levels and restarts.
    void oweBox();
    /// Draws the gift. A boost is granted at once; currency only when it is collected.
    void ShowBonusLevel3OonEachSubLevel();
    void OnBoxClicked();
    void CollectReward();
    void BonusLevel3OonEachSubLevelCross();

    void onStart() override { queueOwedBoxes(); }

private:
    void queueOwedBoxes();
    Routine reveal();

    Prize drawn;
    std::string eventOnCollecting;
    bool isBoostBox = false;
    /// How many of the owed boxes wait their turn in this scene.
    int queued = 0;
    Handle revealing;
};

} // namespace saltmarrow
