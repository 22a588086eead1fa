/*
 * Starts loading the loading scene two seconds into the splash; the other component changes the
 * music and loads the menu.
 */
#include "core/map/Launch.h"

#include "core/screens/SoundManager.h"

namespace saltmarrow {

void FirstScene::onStart() {
    constexpr double splashSeconds = 2;
    after(splashSeconds, [] { scenes().loadInBackground(loadingSceneName); });
}

void InitializeEverything::onStart() {
    SoundManager::changeTrack(SoundManager::levelSelectionMusic);
    scenes().load(menuSceneName);
}

} // namespace saltmarrow
