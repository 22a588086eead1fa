// The loading screen, the loader that may follow the consent gate, and the cover that outlasts a change of scene.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class LoadingScreen : public Component {
public:
    Link<Image> fillLoadingImage;
    Link<Label> texts;
    /// A picture for each world.
    Links<Node> pictures;
    /// What the screen hides, and so need not be drawn meanwhile.
    Link<Node> hiddenStage;

    /// Worlds are numbered from 1.
    void show(int world);
    void hide();
    void showPercent(float percent);
    /// Shows the load's progress from half way on, and lets the scene in once it is ready. Ends at once without a load.
    Routine follow(std::shared_ptr<SceneLoad> load);
    /// The way into a kitchen.
    Routine LoadScene(std::string scene);
};

class QuickLoading : public Component {
public:
    std::string loadingSceneName = "GamePlay";
    Link<LoadingScreen> screen;

    void onStart() override { run(LoadScene(12)); }

private:
    Routine LoadScene(float time);
};

class Transition : public Component {
public:
    /// The last one that started.
    static inline Link<Transition> Instance;

    Link<Node> TransitionCanvas;

    Routine transitiondelayed();

    void onStart() override;
};

} // namespace saltmarrow
