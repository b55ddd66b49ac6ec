/*
 * Subscribes to scene loads while enabled and clears the flag on the cameras found in the scene
 * just loaded, leaving those of scenes loaded earlier as they are.
 */
#include "Effects/MSAARemover.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Camera.h"

#include <vector>

void MSAARemover::OnEnable() {
    // The handler captures nothing from the component; the id is kept because OnDisable needs it
    // to unsubscribe.
    subscription_ = Engine::SceneManager::sceneLoaded().Subscribe([](Engine::Scene& scene, Engine::LoadSceneMode) {
        std::vector<Engine::Camera*> cameras;
        for (Engine::GameObject* root : scene.GetRootGameObjects()) root->GetComponentsInChildren(cameras, true);
        for (Engine::Camera* camera : cameras) camera->allowMSAA = false;
    });
}

void MSAARemover::OnDisable() { Engine::SceneManager::sceneLoaded().Unsubscribe(subscription_); }
