// The offers of the level-complete dialog: the choice between its video and going on, and a pack of boosts.
#pragma once

#include "core/screens/Dialog.h"
#include "meta/shop/PackSeller.h"

namespace saltmarrow {

/// It sits on that dialog, and so is enabled as the dialog opens.
class LevelCompleteRemoteValueManager : public PackSeller {
public:
    Link<Dialog> OfferBundleDialogue;
    Link<Label> LCContinueBtnText;
    Link<Node> DoubleCoinBtn;

    const Pack& offeredPack() const { return packs::boostPacks[offerNumber]; }
    void clickOnOffer();
    void closeOffer();

    void onCreate() override { DecideWhatOffertoGive(); }
    void onEnable() override;

private:
    void DecideWhatOffertoGive();
    void NormalLevelComplete();
    void deliver(const Pack& pack) override;

    std::size_t offerNumber = 0;
};

} // namespace saltmarrow
