// The button of one upgrade item on a rack: its picture, the stages bought, and its price, lock or finished badge.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class UpgradeItems;
class UpgradeItemsManager;

class UpgradeCard : public Component {
public:
    /// Fills an empty node with the item's picture at a stage.
    using DrawStage = std::function<void(Node& holder, int stage)>;

    Link<UpgradeItemsManager> upgradeItemsManager;
    /// In the manager's list.
    std::size_t index = 0;

    // What the buy dialog says of the item, as keys. A row without a caption stays hidden.
    std::string_view title, quantityCaption, advantageCaption;
    DrawStage drawStage;

    Link<Node> picture, boxImage, priceInfo, finishUpgradeImage, recommendationMark;
    Link<Label> coinsInfoText;
    /// One for each purchase, shown once it is made.
    Links<Node> stars;
    /// Plays when the item is bought.
    Link<Animation> celebration;
    Link<Node> starsParticle;

    const UpgradeItems& item() const;
    void changeStatusOfUpgradeItem();
    void celebrate();
    void clickOnUpgrade();
};

} // namespace saltmarrow
