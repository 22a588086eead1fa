// What a plate, glass or machine tells the tutorial when something happens to it, in a form that a table can hold.
#pragma once

#include "core/data/Key.h"

namespace saltmarrow {

class Component;

/// An empty cue does nothing.
struct TutorialCue {
    const char* id = nullptr;
    /// The id is sent only on this level; 0 for any.
    int level = 0;
    /// The id is sent only once this step's flag is stored, and only until this one's is.
    Key onlyAfter = nullptr, onlyBefore = nullptr;
    /// First switches off whatever the tutorial is showing.
    bool endsStep = false;
    float delay = 0;

    /// A delayed cue is dropped with its sender.
    void send(Component& sender) const;

private:
    void deliver() const;
};

} // namespace saltmarrow
