// The base of all behaviour. A component lives on a node, and owns the routines, delayed calls and tweens it starts.
#pragma once

#include "engine/scene/Link.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

#include <functional>
#include <memory>
#include <string>

namespace saltmarrow {

class Node;

/// A new component wakes only after the code that added it has returned, so that code can set its fields first.
/// Copying a node copies each component with its copy constructor.
class Component : public Linkable {
public:
    Component() = default;
    Component(const Component& original) : Linkable(original), startOrder(original.startOrder), on(original.on) {}
    ~Component() override;

    /// Lower numbers start earlier; equal ones in the order they were added.
    int startOrder = 0;

    Node& node() const { return *home; }
    bool isEnabled() const { return on; }
    void setEnabled(bool enabled);
    /// Enabled, on a node that is shown.
    bool isLive() const { return live; }

    /// Runs a routine up to its first wait. It ends when the node is hidden; on a hidden node it does not begin.
    Handle run(Routine routine);
    /// Stops the routine that `held` stands for, then runs this one in its place.
    void restart(Handle& held, Routine routine);
    void stopRoutines();

    /// Calls back after a while of game time, even if the node has been hidden by then.
    Handle after(double delay, std::function<void()> callback);
    void cancelDelayedCalls();

    Tween tween() const { return {node(), *this}; }
    Tween tween(Node& target) const { return {target, *this}; }
    /// With an empty link the tween does nothing.
    Tween tween(const Link<Node>& target) const;
    Tween realTimeTween(Node& target) const { return {target, *this, true}; }

    /// Once, when the node is first shown, enabled or not.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first frame, after every shown node of the scene has been created.
    virtual void onStart() {}
    /// Every frame while live, with the game time that has passed. Only components that override it pay for it.
    virtual void onUpdate(float /*elapsed*/) {}
    virtual void onDisable() {}
    /// At the end of the frame in which the node is destroyed, if it was ever created.
    virtual void onDestroy() {}

    // These reach every live component.
    virtual void onBackKey() {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}
    virtual void onSceneLoaded(const std::string& /*name*/) {}

private:
    friend class Node;
    friend class Scenes;

    /// Catches up with the node being shown or hidden, and with setEnabled.
    void refresh();
    void retire();

    Node* home = nullptr;
    std::unique_ptr<Component> (*copier)(const Component&) = nullptr;
    std::vector<std::weak_ptr<Task>> routines, delayedCalls;
    std::uint64_t serial = 0;
    bool on = true, live = false, created = false, started = false, updates = false, listedForUpdates = false;
};

} // namespace saltmarrow
