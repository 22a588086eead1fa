// A scene object: a place in the tree, a transform and some components. Children draw in order, over their parent.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Graphic.h"

#include <optional>
#include <string>
#include <string_view>

namespace saltmarrow {

class Image;
class Label;

class Node final : public Linkable {
public:
    std::string name;
    std::string tag;
    /// In the parent's space, in canvas pixels.
    Vec2 position;
    Vec2 scale{1, 1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    /// Fades the node with everything below it.
    float opacity = 1;
    /// Whether a tap can land here: within `tapArea`, or failing that within the node's own graphic.
    bool tapTarget = false;
    std::optional<Rect> tapArea;
    /// Nothing of the node or its children is drawn or tapped outside this rectangle of its own space.
    std::optional<Rect> clip;

    ~Node() override;

    // Building.
    Node& addChild(std::string childName = {}, Vec2 at = {});
    /// Adds a child that shows a picture, named after the picture unless it is given a name.
    Node& addImage(Sprite sprite, Vec2 at = {}, std::string childName = {});
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args);
    Node& setScale(float uniform);
    /// Makes the node a tap target of this size, centred on `centre`.
    Node& setTapArea(Vec2 size, Vec2 centre = {});
    /// Copies the node with its children and components, as the last child of `newParent` or of its own parent.
    /// Links within the copied tree point into the copy.
    Node& copy(Node* newParent = nullptr) const;
    /// Takes effect at the end of the frame.
    void destroy();
    void destroyChildren();
    /// Whether it, or a node above it, will be gone at the end of the frame.
    bool isDoomed() const;

    // Showing.
    bool isActive() const { return active; }
    /// Active, and so is every node above it.
    bool isShown() const { return shown; }
    Node& setActive(bool value);
    Node& show() { return setActive(true); }
    Node& hide() { return setActive(false); }

    // The tree.
    /// None for a root.
    Node* parent() const { return above && above->above ? above : nullptr; }
    const std::vector<Node*>& children() const { return below; }
    int childCount() const { return static_cast<int>(below.size()); }
    /// An Error when there is no such child.
    Node& child(int index) const;
    /// The first node below this one with that name, depth first; "a/b" looks for a "b" anywhere below an "a".
    Node* find(std::string_view path) const;
    /// Becomes the last child of `newParent`, staying where it is on the canvas unless told otherwise.
    void setParent(Node& newParent, bool keepWorldPlace = true);
    int siblingIndex() const;
    /// An index past the end means last.
    void setSiblingIndex(int index);
    void bringToFront();
    /// The names from the root down, joined by "/".
    std::string path() const;

    // Space.
    Transform localTransform() const { return Transform::of(position, scale, rotation); }
    Transform worldTransform() const;
    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 onCanvas);
    /// Where taps land, in the node's own space.
    Rect localTapArea() const;

    // Components.
    template <class T>
    T* get() const;
    /// On this node or the nearest above it that has one.
    template <class T>
    T* getInParents() const;
    /// Every one on this node and below it, in drawing order.
    template <class T>
    std::vector<T*> getAll(bool hiddenToo = false) const;
    Graphic* graphic() const { return look; }
    /// An Error when the node has none.
    Image& image() const;
    Label& label() const;

private:
    friend class Scenes;

    Node() = default;
    Node(const Node&) = default;
    void attach(std::unique_ptr<Component> component);
    void adopt(Node& orphan);
    Node* copyTree() const;
    void listTree(std::vector<const Linkable*>& all) const;
    /// Brings `shown`, and then the components, up to date in this tree.
    void refresh();
    void markShown(bool parentShown, std::vector<Component*>& affected);
    template <class T>
    void collect(std::vector<T*>& found, bool hiddenToo) const;

    Node* above = nullptr;
    std::vector<Node*> below;      // owned
    std::vector<Component*> parts; // owned
    Graphic* look = nullptr;
    bool active = true, shown = false, doomed = false;
};

template <std::derived_from<Component> T, class... Args>
T& Node::add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Component& base = added;
    constexpr bool inheritsUpdate = requires {
        requires std::same_as<decltype(&T::onUpdate), void (Component::*)(float)>;
    };
    base.updates = !inheritsUpdate;
    if constexpr (std::is_copy_constructible_v<T>) {
        base.copier = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    }
    attach(std::move(component));
    return added;
}

template <class T>
T* Node::get() const {
    for (Component* part : parts)
        if (auto* match = dynamic_cast<T*>(part)) return match;
    return nullptr;
}

template <class T>
T* Node::getInParents() const {
    for (const Node* node = this; node; node = node->above)
        if (T* match = node->get<T>()) return match;
    return nullptr;
}

template <class T>
std::vector<T*> Node::getAll(bool hiddenToo) const {
    std::vector<T*> found;
    collect(found, hiddenToo);
    return found;
}

template <class T>
void Node::collect(std::vector<T*>& found, bool hiddenToo) const {
    if (!active && !hiddenToo) return;
    for (Component* part : parts)
        if (auto* match = dynamic_cast<T*>(part)) found.push_back(match);
    for (const Node* node : below) node->collect(found, hiddenToo);
}

} // namespace saltmarrow
