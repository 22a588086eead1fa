// Small behaviours for the objects of menus and dialogs.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class Dialog;

class OnEnableDisable : public Component {
public:
    std::function<void()> OnEnableAction = [] {};
    std::function<void()> OnDisableAction = [] {};

    void onEnable() override { OnEnableAction(); }
    void onDisable() override { OnDisableAction(); }
};

/// Destroys its node after five seconds.
class DestroyMe : public Component {
public:
    void onStart() override;
};

/// Sweeps a gleam across a button every three seconds.
class ButtonShineEffect : public Component {
public:
    bool FlareStartCheck = true;
    Link<Node> shinyEffect;
    /// The distance between the gleam's locations 0 and 1.
    float width = 0;

    void onStart() override;

private:
    void FlareAnimationValue();
};

/// Shows the one of two layouts that suits the screen.
class OrientedLayout : public Component {
public:
    Link<Node> landscape, portrait;

    void onStart() override { layout().show(); }

protected:
    Node& layout() const;
};

class RateUsOrientationManager : public OrientedLayout {
public:
    void onEnable() override { layout().show(); }
};

class NoInternetDialog : public OrientedLayout {
public:
    void quite();
    void retry();
};

/// Moves its node down on a very tall screen.
class PositionWithScreenRes : public Component {
public:
    void onStart() override;
};

/// Bends its node's label along a circle whose top touches the node.
class CurvedText : public Component {
public:
    float radius = 1;
    float scaleFactor = 100;

    float circumference() const { return 2 * std::numbers::pi_v<float> * radius * scaleFactor; }
    void onEnable() override { node().label().curveRadius = radius * scaleFactor; }
    /// The letters keep this size; scale the node for larger ones.
    void onUpdate(float) override { node().label().fontSize = 11; }
};

/// Writes the smoothed frame time into its node's label.
class FPSDisplay : public Component {
public:
    void onUpdate(float elapsed) override;

private:
    float deltaTime = 0;
};

/// The page about what is still to come, at the end of the road.
class ComingUpThings : public Component {
public:
    Link<Dialog> pageToOpen;
    /// Draws the eye until the page has been opened; may be absent.
    Link<Animation> animatorToOFF;

    void tapOnOpenPage();
    void clickOnCrossButtonOfPage();
};

} // namespace saltmarrow
