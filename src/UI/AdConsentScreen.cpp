/*
 * Stores the player's answer to the consent question and leaves for the main scene, unloading its
 * own scene.
 */
#include "UI/AdConsentScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Managers/loading.h"

namespace Korvane::UI {

void AdConsentScreen::Answer(int sdkConsent) {
    // This key becomes 1 for agreement and refusal alike; the answer itself, 1 or 0, goes into the
    // next one.
    Engine::PlayerPrefs::SetInt(loading::prefs_resultGdpr, 1);
    Engine::PlayerPrefs::SetInt(prefs_resultGdprSdk, sdkConsent);
    Engine::PlayerPrefs::Save();
}

void AdConsentScreen::Close() {
    if (closing_) return; // a second press would load the main scene twice
    closing_ = true;
    Engine::SceneManager::LoadSceneAsync(mainScene);
    Engine::SceneManager::UnloadSceneAsync(gameObject().scene()->name());
}

} // namespace Korvane::UI
