// Stoves that show their work as frames on the item's own picture.
#pragma once

#include "engine/assets/Sprite.h"
#include "stations/stoves/Stove.h"

namespace saltmarrow {

using Frames = std::vector<Sprite>;

/// The food turns golden, keeps moving while it waits, and chars when it burns.
class FrameStove : public Stove {
public:
    struct Animations {
        Frames rawToCookAnimation, justCookAnimation, floatingAnimation, cookToBurnAnimation;
    };

    /// Flatbread lies still: of its cook-to-burn frames it shows only the first and this one.
    static constexpr std::size_t burntBreadFrame = 9;

    /// An Error when the sets of frames do not fit each other.
    FrameStove(Food food, Animations animations);

private:
    void beginWithItem() override;
    void showCooked() override;
    void showBurnt() override;

    Routine turnGolden();
    Routine startJustCookAnimation();
    Routine turnBlack();
    void show(Sprite frame);
    bool isFlatbread() const { return kind == Food::ShawarmaBread; }

    Animations frames;
    bool isFloating = false;
};

/// Spreads the batter before the cooking begins.
class DosaStove : public Stove {
public:
    /// An Error when there are no frames.
    explicit DosaStove(Frames spreading);

private:
    void beginWithItem() override;
    Routine startAnimationOfDosa();

    Frames rawAnimation;
};

} // namespace saltmarrow
