// How every dialog pops open and shut. It sits on the dialog's node, whose parent is the dim layer.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

/// Two scale steps: `Pop{1.2F, 0.3F, 1, 1.5F, Ease::OutElastic}` swells to 1.2 in 0.3 s, then springs to 1 in 1.5 s.
struct Pop {
    float peak = 1;
    float peakSeconds = 0;
    float rest = peak;
    float restSeconds = 0;
    Ease restEase = Tween::usualEase;
};

/// A dialog moves in real time, so it also opens and closes over a paused game.
class Dialog : public Component {
public:
    using Then = std::function<void()>;
    /// Whether the dim layer goes with the dialog, or stays for the one that follows.
    enum class Dim { Hide, Keep };

    /// Shows the dim layer and the dialog. `then` follows the pop, unless the dialog has been closed meanwhile.
    void open(Pop pop, Then then = {});
    /// Stops game time once the pop has ended. Whoever closes the dialog sets it going again.
    void openAndPause(Pop pop);
    /// Takes no more taps, pops, hides and then calls `then`. False, and nothing is done, unless it is open.
    /// `Pop{}` closes it at once.
    bool close(Pop pop, Then then = {}, Dim dim = Dim::Hide);
    /// Gone at once with its dim layer, whatever it was doing; what was to follow its pop does not.
    void dismiss();

    /// From open() to close(), so false while it is closing.
    bool isOpen() const { return node().isActive() && !closing; }

private:
    Node& dimLayer() const { return *node().parent(); }
    void stopMoving();
    void setClosing(bool value);

    Tween popping, fading, dimming;
    Link<Node> shield;
    bool closing = false;
};

} // namespace saltmarrow
