/*
 * Shows the progress of scenes that load in the background. Both loaders wait, start a load with
 * its activation held back and pass it to follow, which updates the bar each frame and releases
 * the scene once it is ready. Transition is separate: a cover kept across loads and shown for a
 * fixed time.
 */
#include "meta/menu/Loading.h"

namespace saltmarrow {

namespace {
constexpr float halfWay = 50;
} // namespace

void LoadingScreen::show(int world) {
    // Counts from 1 to match the world numbers: world 2 leaves only the second picture active, and
    // a number without a picture hides them all.
    for (int i = 1; const Link<Node>& picture : pictures) picture->setActive(i++ == world);
    showPercent(0);
    node().show();
    if (hiddenStage) hiddenStage->opacity = 0;
}

void LoadingScreen::hide() {
    node().hide();
    showPercent(0);
    if (hiddenStage) hiddenStage->opacity = 1;
}

void LoadingScreen::showPercent(float percent) {
    fillLoadingImage->fillAmount = percent / 100;
    texts->text = fmt::format("{:.0f}%", percent);
}

Routine LoadingScreen::follow(std::shared_ptr<SceneLoad> load) {
    while (load && !load->isDone) {
        // Adding the share that loading never fills makes a load at the ready mark read 100%. One
        // that is 0.3 short reads 70%, and one that is 0.7 short would read 30% but is held at
        // 50%.
        showPercent(std::max(halfWay, (load->progress + 1 - SceneLoad::ready) * 100));
        if (load->progress >= SceneLoad::ready) load->allowActivation = true;
        co_await nextFrame();
    }
}

Routine LoadingScreen::LoadScene(std::string scene) {
    constexpr float secondsBeforeLoad = 4;
    co_await seconds(secondsBeforeLoad);
    const std::shared_ptr<SceneLoad> load = scenes().loadInBackground(scene);
    if (!load) co_return;
    load->allowActivation = false;
    showPercent(halfWay);
    co_await follow(load);
}

Routine QuickLoading::LoadScene(float time) {
    co_await seconds(time);
    const std::shared_ptr<SceneLoad> load = scenes().loadInBackground(loadingSceneName);
    if (!load) co_return;
    // Held back until follow runs, so the new scene cannot appear during the pause below, however
    // fast it loads.
    load->allowActivation = false;
    co_await seconds(3);
    co_await screen->follow(load);
}

void Transition::onStart() {
    scenes().keepAcrossLoads(node());
    Instance = this;
}

Routine Transition::transitiondelayed() {
    TransitionCanvas->show();
    co_await realSeconds(2.2);
    TransitionCanvas->hide();
}

} // namespace saltmarrow
