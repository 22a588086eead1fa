// The promotion's 24 hours. It sits on the promotion's map button, which is shown while the promotion runs.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class RemoteInAppPopup : public Component {
public:
    /// Hours and minutes stand either side of a colon that blinks.
    struct Dial {
        Link<Label> hours, minutes;
        Link<Node> textCollon;
    };

    std::vector<Dial> dials;

    static bool isRunning();
    static void endPromotion();

    void onStart() override;

private:
    Routine StartBlinking();
};

} // namespace saltmarrow
