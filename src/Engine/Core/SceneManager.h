/*
 * Gives static, name-based access to the scene functions of the World singleton. It keeps no state
 * of its own, so calls made here and calls made directly on World act on the same scenes and
 * events. LoadScene hands back a scene pointer, while the asynchronous calls report only a bool.
 */
#pragma once
#include "Engine/Core/World.h"

namespace Engine {

// Scene loading by name, additive and asynchronous: loads and unloads complete (and notify) on a
// later frame than the one that asked.
class SceneManager {
public:
    static void RegisterScene(const std::string& name, World::SceneBuilder builder) {
        World::Get().RegisterScene(name, std::move(builder));
    }
    static Scene* LoadScene(const std::string& name) { return World::Get().LoadScene(name); }
    static bool LoadSceneAsync(const std::string& name) { return World::Get().LoadSceneAsync(name); }
    static bool UnloadSceneAsync(const std::string& name) { return World::Get().UnloadSceneAsync(name); }
    static Scene* GetSceneByName(const std::string& name) { return World::Get().GetSceneByName(name); }
    static Scene* GetActiveScene() { return World::Get().GetActiveScene(); }
    static bool SetActiveScene(Scene& scene) { return World::Get().SetActiveScene(scene); }
    static std::size_t sceneCount() { return World::Get().sceneCount(); }
    static Scene* GetSceneAt(std::size_t i) { return World::Get().GetSceneAt(i); }
    static bool MoveGameObjectToScene(GameObject& go, Scene& scene) { return World::Get().MoveGameObjectToScene(go, scene); }
    // Returns World's own event; bind it to a reference, since subscribing to a copy would not
    // reach the original. Keep the token to unsubscribe later.
    static Event<Scene&, LoadSceneMode>& sceneLoaded() { return World::Get().sceneLoaded; }
    static Event<Scene&>& sceneUnloaded() { return World::Get().sceneUnloaded; }
};

} // namespace Engine
