// The six offer packs, each on offer from a level on until it is bought, and the map's button for one of them.
#pragma once

#include "core/screens/Dialog.h"

namespace saltmarrow {

struct Pack;

struct OfferPack {
    const Pack* pack = nullptr;
    int availabeOnLevel = 0;
    Link<Dialog> popup;

    bool isAvailabe() const;
};

class OfferPackManager : public Component {
public:
    std::vector<OfferPack> offerPacks;
    Link<Node> offerButton;

    /// Picks the pack that the button leads to, and hides the button when there is none.
    void showAvailabeOfferPack(bool isComingFromGamePlay);
    void showOfferPack();
    void clickOnCrossButton();
    void closeOfferPack();

private:
    Link<Dialog> picked;
};

} // namespace saltmarrow
