// Tells the player when the save was damaged or cannot be written.
#pragma once

#include "core/screens/Dialog.h"

namespace saltmarrow {

class SaveWatch : public Component {
public:
    Link<Dialog> dialog;
    Link<Label> message;

    void tell(Store::Trouble trouble);
    void close();

    void onUpdate(float elapsed) override;
    void onBackKey() override { close(); }
};

} // namespace saltmarrow
