// A plate on which a dish is built. Each addition changes its dish id and price; a tap offers it to the customers, and
// a quick second tap that nobody wants throws it into the bin. Either way it comes back empty.
#pragma once

#include "serving/plates/Plate.h"

namespace saltmarrow {

class ServingPlate : public Plate {
public:
    using Plate::Plate;

    /// Its parent whenever it is not flying.
    Link<Node> originalPosition;

    /// Whether it holds enough to be offered, and is still here.
    bool isReady() const;
    /// For the diner's fish, whose finest plate in the dish catalogue is a long one.
    void changeImageToLongPlate();
    /// A loose bun goes beneath everything. It costs nothing, and counts for the dish from the next addition on.
    void placeBun(const Portion& bun);
    /// Offers the plate after twice the usual wait, unless an addition comes first.
    void serveAutoPowerUpWait();

    void placeItem(const Portion& portion, PlateSlot slot) override;
    void serveAutoITem() override;
    void doFreePlates() override;
    void onTap() override;
    void increaseDoubleTapCounter() override;
    void onServingAction() override;

protected:
    /// Adds a picture among the others, in the order in which an order bubble stacks them.
    Node& addLayer(const std::string& name, Sprite picture);
    virtual void onMainItemLaid(Node& /*layer*/) {}
    virtual void onServingTap() {}

private:
    void layMainItem(Node& layer);
    /// What follows every addition: the dish and its price change, and the contents give under the weight.
    void scalePlate(const Portion& added);
    void squash();
    void offer();
    void throwIntoBin();
    void liftAboveCounter();
    void goHome();
    void startDoubleTapCoroutine();
    void stopDoubleTapCoroutine() { doubleTapCorouitne.stop(); }
    Routine servePlateAuto(float wait);

    int priceOfItems = 0;
    /// Misses, each within half a second of the one before.
    int doubleTap = 0;
    Handle doubleTapCorouitne, autoServeCoroutine;
};

} // namespace saltmarrow
