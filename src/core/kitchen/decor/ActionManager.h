// Gives its node one idle motion, or a blink, for as long as the scene is open.
#pragma once

#include "engine/scene/Component.h"

namespace saltmarrow {

enum class TweenActionType { SCALE, ROTATE, BLINKEYE, ROTATE360, ROTATE360FLIPY, SHAKE, PUNCH, BLINK };

class ActionManager : public Component {
public:
    explicit ActionManager(TweenActionType action) : actionType(action) {}

    TweenActionType actionType;

    void onStart() override;

    // Each acts on the tweens of `root` and of everything below it.
    static void PauseAllInScene(const Node& root);
    static void ResumeAllInScene(const Node& root);
    static void StopAllInScene(const Node& root);

private:
    void tweenScaleAction();
    void tweenRotateAction();
    void tweenRotate360Action();
    void tweenRotate360FlipYAction();
    void tweenShakeAction();
    void tweenPunchAction();
    // The two timers are tweens, so that they are paused and stopped with the other motions.
    void tweenBlinkEyeAction(float time);
    void tweenBlinkAction(float time);

    /// The node is a pair of closed lids, laid over open eyes.
    void BlinkEye();
    void Blink();
    /// Between scale 0 and scale 1; true when it is now visible.
    bool toggleScale();
};

} // namespace saltmarrow
