/*
 * Builds, searches, copies and takes down the tree of nodes. A node owns its children and
 * components and deletes them with itself. Waking and destruction are put off: new components and
 * destroyed nodes are only listed with Scenes. Whether a node is shown is stored in it, and
 * refresh() carries changes down the tree before it tells the components.
 */
#include "engine/scene/Node.h"

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <limits>

namespace saltmarrow {
namespace {

/// The first node below `from` that is called `name` and, if there is a `rest`, has that below it in turn.
Node* findBelow(const Node& from, std::string_view name, std::string_view rest) {
    // Depth first. A node with the right name but without the rest below it does not end the
    // search: for "a/b", an "a" that has no "b" is passed over, and the search goes on below it
    // and then among its siblings.
    for (Node* node : from.children()) {
        Node* found = nullptr;
        if (node->name == name) found = rest.empty() ? node : node->find(rest);
        if (!found) found = findBelow(*node, name, rest);
        if (found) return found;
    }
    return nullptr;
}

template <class T>
T& graphicOf(const Node& node, const char* kind) {
    auto* graphic = dynamic_cast<T*>(node.graphic());
    if (!graphic) throw Error("'{}' has no {}", node.path(), kind);
    return *graphic;
}

} // namespace

Node::~Node() {
    for (const Node* node : below) delete node;
    for (const Component* part : parts) delete part;
}

void Node::adopt(Node& orphan) {
    orphan.above = this;
    below.push_back(&orphan);
}

Node& Node::addChild(std::string childName, Vec2 at) {
    Node& node = *new Node;
    adopt(node);
    node.name = std::move(childName);
    node.position = at;
    node.shown = shown;
    return node;
}

Node& Node::addImage(Sprite sprite, Vec2 at, std::string childName) {
    // "ui/coin" gives "coin". Without a slash, find() returns npos, which wraps to 0 when 1 is
    // added, so the whole name is kept.
    if (childName.empty()) childName = sprite.name().substr(sprite.name().find('/') + 1);
    return addChild(std::move(childName), at).add<Image>(sprite).node();
}

void Node::attach(std::unique_ptr<Component> component) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
        if (look) throw Error("'{}' was given a second graphic", path());
        look = graphic;
    }
    component->home = this;
    component->serial = scenes().componentsAdded++;
    scenes().asleep.emplace_back(*component);
    parts.push_back(component.release());
}

Node& Node::setScale(float uniform) {
    scale = {uniform, uniform};
    return *this;
}

Node& Node::setTapArea(Vec2 size, Vec2 centre) {
    tapTarget = true;
    tapArea = Rect::around(centre, size);
    return *this;
}

void Node::listTree(std::vector<const Linkable*>& all) const {
    all.push_back(this);
    for (const Component* part : parts) {
        // copy() lists the whole tree before it copies anything, so this error leaves nothing half
        // built.
        if (!part->copier) throw Error("'{}' has a component that cannot be copied", path());
        all.push_back(part);
    }
    for (const Node* node : below) node->listTree(all);
}

Node* Node::copyTree() const {
    Node* twin = new Node(*this);
    // These lists came over from the original, which still owns what they point to, so the
    // pointers are dropped and nothing is deleted.
    twin->below.clear();
    twin->parts.clear();
    twin->look = nullptr;
    twin->shown = twin->doomed = false;
    for (const Component* part : parts) {
        auto component = part->copier(*part);
        // Component's copy constructor leaves these two fields at their defaults, so they are
        // carried over by hand.
        component->copier = part->copier;
        component->updates = part->updates;
        twin->attach(std::move(component));
    }
    for (const Node* node : below)
        if (!node->doomed) twin->adopt(*node->copyTree());
    return twin;
}

Node& Node::copy(Node* newParent) const {
    std::vector<const Linkable*> originals;
    listTree(originals);
    // Set up before the first copy is made, so a link to a node copied later already finds that
    // copy's slot.
    const CopyScope scope(originals);
    Node& twin = *copyTree();
    (newParent ? newParent : above)->adopt(twin);
    // These are not refreshed here: attach() has listed them as asleep, which lets the caller set
    // up the copy before they wake.
    std::vector<Component*> leftAsleep;
    twin.markShown(twin.above->shown, leftAsleep);
    return twin;
}

void Node::destroy() {
    if (!std::exchange(doomed, true)) scenes().doomed.emplace_back(this);
}

void Node::destroyChildren() {
    // destroy() only marks and lists a node, so `below` does not change during the loop.
    for (Node* node : below) node->destroy();
}

bool Node::isDoomed() const {
    return doomed || (above && above->isDoomed());
}

Node& Node::setActive(bool value) {
    if (std::exchange(active, value) != value) refresh();
    return *this;
}

void Node::markShown(bool parentShown, std::vector<Component*>& affected) {
    // If this node's state stays the same, so does that of everything below it: an inactive child
    // of a parent being shown ends the walk there.
    if (shown == (parentShown && active)) return;
    shown = !shown;
    affected.insert(affected.end(), parts.begin(), parts.end());
    for (Node* node : below) node->markShown(shown, affected);
}

void Node::refresh() {
    std::vector<Component*> affected;
    markShown(!above || above->shown, affected);
    // All flags are settled before the first callback, so onEnable() and onDisable() find the
    // whole subtree in its new state.
    for (Component* part : affected) part->refresh();
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) throw Error("'{}' has no child {}", path(), index);
    return *below[index];
}

Node* Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // "menu/title" becomes "menu" and "title"; without a slash the first part is the whole path.
    return findBelow(*this, path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1));
}

void Node::setParent(Node& newParent, bool keepWorldPlace) {
    const Transform parentSpace = newParent.worldTransform();
    // A parent scaled to 0 has no inverse; the node then keeps its local place instead.
    if (keepWorldPlace && parentSpace.determinant() != 0 && above != &newParent) {
        const Transform local = parentSpace.inverse() * worldTransform();
        // length() loses the sign, so a mirrored node gets a negative x scale.
        const float mirror = local.determinant() < 0 ? -1 : 1;
        position = local.origin;
        scale = {local.xAxis.length() * mirror, local.yAxis.length()};
        // Taken from the y axis, which the mirroring of x leaves alone: an axis of (-1, 0) is a
        // quarter turn.
        rotation = std::atan2(-local.yAxis.x, local.yAxis.y) / radians(1);
    }
    std::erase(above->below, this);
    // The node becomes the last child, in front of its new siblings.
    newParent.adopt(*this);
    refresh();
}

int Node::siblingIndex() const {
    return static_cast<int>(std::ranges::find(above->below, this) - above->below.begin());
}

void Node::setSiblingIndex(int index) {
    std::erase(above->below, this);
    // The node is already out of the list, so the index counts the others: with three children, 2
    // or more puts it at the end.
    above->below.insert(above->below.begin() + std::clamp(index, 0, above->childCount()), this);
}

void Node::bringToFront() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

std::string Node::path() const {
    return parent() ? parent()->path() + "/" + name : name;
}

Transform Node::worldTransform() const {
    return above ? above->worldTransform() * localTransform() : localTransform();
}

void Node::setWorldPosition(Vec2 onCanvas) {
    // Needs a parent, whose inverse brings the canvas point into the space that `position` is in.
    position = above->worldTransform().inverse()(onCanvas);
}

Rect Node::localTapArea() const {
    // An area given to setTapArea() goes before the graphic's own bounds.
    if (tapArea) return *tapArea;
    return look ? look->bounds() : Rect{};
}

Image& Node::image() const {
    return graphicOf<Image>(*this, "image");
}

Label& Node::label() const {
    return graphicOf<Label>(*this, "label");
}

} // namespace saltmarrow
