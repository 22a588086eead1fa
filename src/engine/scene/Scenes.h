// The tree of everything in the game, and the loading of scenes by name.
#pragma once

#include "engine/scene/Node.h"

#include <map>

namespace saltmarrow {

/// A scene on its way. Progress runs to 0.9 and stays there until activation is allowed.
struct SceneLoad {
    static constexpr float ready = 0.9F;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

class Scenes {
public:
    /// Makes a scene's nodes under the root it is given. Nothing wakes until it returns.
    using Builder = std::function<void(Node& root)>;

    Scenes();
    ~Scenes();

    void define(std::string name, Builder builder);
    bool isDefined(std::string_view name) const { return builders.contains(name); }
    std::vector<std::string> names() const;
    /// Replaces the scene at the end of the frame. An unknown name is logged and changes nothing.
    void load(std::string_view name);
    /// The same over a few frames; none for an unknown name. The first of several loads to activate ends the rest.
    std::shared_ptr<SceneLoad> loadInBackground(std::string_view name);
    const std::string& currentName() const { return sceneName; }
    /// Counts the scenes loaded so far, so that a reload can be told from no load.
    int loadCount() const { return loads; }

    /// The root that the current scene was built under.
    Node& root() const { return *sceneRoot; }
    /// A further root, which goes with the scene unless it is kept. Later roots draw over earlier ones.
    Node& addRoot(std::string name);
    /// Lets a root outlive scene loads, drawn over every scene. A node that is not a root is refused and logged.
    void keepAcrossLoads(Node& rootNode);

    /// The node above all roots.
    Node& world() const { return *top; }
    /// The first component of that type on a shown node. It walks the whole tree: keep a link to what it finds.
    template <class T>
    T* find(bool hiddenToo = false) const {
        const std::vector<T*> all = top->getAll<T>(hiddenToo);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> findAll(bool hiddenToo = false) const {
        return top->getAll<T>(hiddenToo);
    }

    // The parts of a frame.
    void wakeAndStart();
    void update(float elapsed);
    void endFrame();
    void broadcast(const std::function<void(Component&)>& message);
    /// Destroys everything, kept roots too.
    void clear();

private:
    friend class Node;
    friend class Component;

    void removeDoomed();
    void retireTree(Node& node);
    void advanceLoad();
    void activate(std::string name);

    std::map<std::string, Builder, std::less<>> builders;
    std::unique_ptr<Node> top;
    Link<Node> sceneRoot;
    Links<Node> kept, doomed;
    Links<Component> asleep, unstarted, updating;
    std::vector<std::shared_ptr<SceneLoad>> loading;
    std::string sceneName;
    std::uint64_t componentsAdded = 0;
    int loads = 0;
    bool building = false;
};

/// The running game's scenes.
Scenes& scenes();

} // namespace saltmarrow
