#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"

namespace saltmarrow {

Scenes::Scenes() : top(new Node) {
    top->shown = true;
    sceneRoot = top->addChild();
}

Scenes::~Scenes() = default;

void Scenes::define(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

void Scenes::load(std::string_view name) {
    if (const auto request = loadInBackground(name)) request->progress = SceneLoad::ready;
}

std::shared_ptr<SceneLoad> Scenes::loadInBackground(std::string_view name) {
    if (!isDefined(name)) {
        logError("There is no scene '{}' to load", name);
        return nullptr;
    }
    loading = std::make_shared<SceneLoad>();
    loading->name = name;
    return loading;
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
    while (!asleep.empty() || !unstarted.empty()) {
        for (const auto& component : std::exchange(asleep, {}))
            if (component) component->refresh();
        if (!asleep.empty()) continue;

        Links<Component> starting = std::exchange(unstarted, {});
        std::erase(starting, nullptr);
        std::ranges::sort(starting, {}, [](const Link<Component>& c) { return std::pair(c->startOrder, c->serial); });
        for (const auto& component : starting) {
            const bool due = component->live && !component->node().isDoomed();
            if (due && !std::exchange(component->started, true)) component->onStart();
        }
    }
}

void Scenes::update(float elapsed) {
    // By index: an update may enable further components, which join next frame.
    for (std::size_t i = 0, count = updating.size(); i < count; ++i) {
        Component* component = updating[i].get();
        if (component && component->live && component->started) component->onUpdate(elapsed);
    }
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
    while (!doomed.empty()) {
        // All say their goodbyes before any is gone, so that links between them still hold.
        const Links<Node> leaving = std::exchange(doomed, {});
        for (const auto& node : leaving)
            if (node) retireTree(*node);
        for (const auto& node : leaving) {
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
    if (!loading) return;
    if (loading->progress < SceneLoad::ready) {
        loading->progress = std::min(loading->progress + progressPerFrame, SceneLoad::ready);
    } else if (loading->allowActivation) {
        const auto request = std::exchange(loading, nullptr);
        request->progress = 1;
        request->isDone = true;
        activate(request->name);
    }
}

void Scenes::activate(const std::string& name) {
    for (Node* rootNode : top->children())
        if (std::ranges::find(kept, Link(*rootNode)) == kept.end()) rootNode->destroy();
    removeDoomed();

    sceneName = name;
    ++loads;
    sceneRoot = addRoot(name);
    sceneRoot->setSiblingIndex(0);
    building = true;
    builders.at(name)(*sceneRoot);
    building = false;
    wakeAndStart();
    broadcast([&name](Component& component) { component.onSceneLoaded(name); });
    removeDoomed();
}

} // namespace saltmarrow
