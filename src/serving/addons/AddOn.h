// A salad, sauce or sweet on the shelf. Each tap sends one portion to the first plate that can take it; a portion that
// none can take is lost, and costs nothing.
#pragma once

#include "core/kitchen/TappingItems.h"
#include "serving/addons/AddOnRules.h"

namespace saltmarrow {

class PlateManager;

class AddOn : public TappingItems {
public:
    explicit AddOn(AddOnKind kind);

    const AddOnRules& rules;
    Link<PlateManager> plateManager;
    /// The add-on on its shelf, by upgrade level.
    LevelSprites rawImages;

    /// At level start: shows or hides it, and fixes its pictures and price.
    void upgradeItem();
    void activeInstantCooking() { isInstantCookOn = true; }
    /// It is being cut or mixed, and takes no taps.
    bool isBusy() const { return preparing.isRunning(); }
    /// Sends a portion at once, tappable or not.
    void autoServe();
    void disableTouch() { isClickable = false; }
    void enableTouch() { isClickable = true; }

    void onTap() override { clickOnItem(); }

protected:
    /// What a tap starts. Plain add-ons are done before the first wait.
    virtual Routine prepare();
    void handOver();
    void showRawImage() { node().image().sprite = rawImages[level]; }
    void playPreparingSound() const;

    std::size_t level = 0;
    bool isInstantCookOn = false;

private:
    void clickOnItem();

    Sprite plateImage;
    Handle preparing;
};

} // namespace saltmarrow
