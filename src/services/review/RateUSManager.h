// The game's own five-star rating dialog. Only a good rating leads on to the store's review.
#pragma once

#include "core/screens/Dialog.h"

namespace saltmarrow {

class RateUSManager : public Component {
public:
    Links<Node> filledStars;
    /// The label of the dialog's one button.
    Link<Label> NotNowButtonTxt;
    Link<Dialog> parentObj;

    void onRateClicked(int index);
    /// Submits the rating, if a star has been chosen.
    void closeButtonPressed();

    void onEnable() override { showStars(0); }

private:
    void showStars(int count);

    int mIndex = 0;
};

/// The button of one star.
class EmptyStarModel : public Button {
public:
    EmptyStarModel(RateUSManager& manager, int currentIndex)
        : Button([owner = Link(manager), currentIndex] { owner->onRateClicked(currentIndex); }) {}
};

} // namespace saltmarrow
