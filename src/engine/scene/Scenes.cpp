/*
 * Swaps scenes and runs components through waking, starting and updating, over one tree of nodes.
 * Work is queued and settled later: loads wait in `loading`, destroyed nodes in `doomed`,
 * components in `asleep` and `unstarted`. `endFrame` settles them in that order of need: waking,
 * removal, then loading, where a request that is ready and allowed goes on to `activate`, which
 * clears the old roots and builds the new one. The node and component lists hold links, tested for
 * null because their targets may have gone since.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"

namespace saltmarrow {

Scenes::Scenes() : top(new Node) {
    top->shown = true;
    // An empty root, so that `root` has a node to return before the first load.
    sceneRoot = top->addChild();
}

Scenes::~Scenes() = default;

void Scenes::define(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

std::vector<std::string> Scenes::names() const {
    std::vector<std::string> all;
    all.reserve(builders.size());
    for (const auto& [name, builder] : builders) all.push_back(name);
    return all;
}

void Scenes::load(std::string_view name) {
    // Starting at the ready mark skips the gradual climb, so the next `advanceLoad` can activate
    // it.
    if (const auto request = loadInBackground(name)) request->progress = SceneLoad::ready;
}

std::shared_ptr<SceneLoad> Scenes::loadInBackground(std::string_view name) {
    if (!isDefined(name)) {
        logError("There is no scene '{}' to load", name);
        return nullptr;
    }
    return loading.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::string(name)}));
}

Node& Scenes::addRoot(std::string name) {
    return top->addChild(std::move(name));
}

void Scenes::keepAcrossLoads(Node& rootNode) {
    if (rootNode.parent()) return logError("'{}' is not a root, and cannot be kept across loads", rootNode.path());
    std::erase(kept, nullptr);
    kept.emplace_back(rootNode);
}

void Scenes::wakeAndStart() {
    // No `onStart` runs while refreshing still queues sleepers. Both lists are emptied by
    // exchange, so whatever the callbacks add waits in a fresh list for the next round.
    while (!asleep.empty() || !unstarted.empty()) {
        for (const auto& component : std::exchange(asleep, {}))
            if (component) component->refresh();
        if (!asleep.empty()) continue;

        Links<Component> starting = std::exchange(unstarted, {});
        std::erase(starting, nullptr);
        // Pairs of `startOrder` and `serial`: (-1, 12) starts before (0, 7), and that before (0,
        // 9). Null links are erased first because the sort reads through them.
        std::ranges::sort(starting, {}, [](const Link<Component>& c) { return std::pair(c->startOrder, c->serial); });
        for (const auto& component : starting) {
            const bool due = component->live && !component->node().isDoomed();
            if (due && !std::exchange(component->started, true)) component->onStart();
        }
    }
}

void Scenes::update(float elapsed) {
    // By index: an update may enable further components, which join next frame.
    for (std::size_t next = 0, count = updating.size(); next < count;) {
        Component* component = updating[next++].get();
        if (component && component->live && component->started) component->onUpdate(elapsed);
    }
    // `listedForUpdates` is kept in step with the list as entries stay or go.
    std::erase_if(updating, [](const Link<Component>& component) {
        if (component) component->listedForUpdates = component->live;
        return !component || !component->live;
    });
}

void Scenes::endFrame() {
    wakeAndStart();
    removeDoomed();
    advanceLoad();
}

void Scenes::broadcast(const std::function<void(Component&)>& message) {
    // The listeners are fixed before the first call; `live` is tested again because one may switch
    // off the next.
    std::vector<Component*> listeners = findAll<Component>();
    std::erase_if(listeners, [](const Component* component) { return !component->live; });
    for (Component* component : listeners)
        if (component->live) message(*component);
}

void Scenes::clear() {
    top->destroyChildren();
    removeDoomed();
}

void Scenes::removeDoomed() {
    // Retiring a tree may doom further nodes, which the next round takes.
    while (!doomed.empty()) {
        // All say their goodbyes before any is gone, so that links between them still hold.
        const Links<Node> leaving = std::exchange(doomed, {});
        for (const auto& node : leaving)
            if (node) retireTree(*node);
        for (const auto& node : leaving) {
            // Null when the node went with a parent deleted earlier in this batch.
            if (!node) continue;
            std::erase(node->above->below, node.get());
            delete node.get();
        }
    }
}

void Scenes::retireTree(Node& node) {
    node.hide();
    for (Component* component : node.getAll<Component>(true)) component->retire();
}

void Scenes::advanceLoad() {
    constexpr float progressPerFrame = 0.3F;
    for (const auto& request : loading) {
        // A background load shows 0.3, 0.6 and 0.9 over three frames and activates on the fourth.
        if (request->progress >= SceneLoad::ready && request->allowActivation) {
            request->progress = 1;
            request->isDone = true;
            // The name is passed by value and the loop ends here, because `activate` empties
            // `loading`.
            return activate(request->name);
        }
        request->progress = std::min(request->progress + progressPerFrame, SceneLoad::ready);
    }
}

void Scenes::activate(std::string name) {
    loading.clear();
    for (Node* rootNode : top->children())
        if (std::ranges::find(kept, Link(*rootNode)) == kept.end()) rootNode->destroy();
    removeDoomed();

    sceneName = std::move(name);
    ++loads;
    sceneRoot = addRoot(sceneName);
    sceneRoot->setSiblingIndex(0);
    building = true;
    builders.at(sceneName)(*sceneRoot);
    building = false;
    // Components start before they hear of the load; whatever either step dooms goes in the last
    // `removeDoomed`.
    wakeAndStart();
    broadcast([this](Component& component) { component.onSceneLoaded(sceneName); });
    removeDoomed();
}

} // namespace saltmarrow
