#pragma once
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The runtime: owns every scene object and scene, and runs a frame in this order:
// begin-frame hooks (input, audio clock) → Start → fixed steps (physics) → Update → routines →
// LateUpdate → render → end-of-frame routines → destructions due → scene loads/unloads completed
// (with their notifications) → destroyed objects released.
class World {
public:
    static World& Get();

    // Destroys every object and scene and forgets pending work (tests, shutdown).
    void Reset();
    void Frame(double unscaledDt);

    Event<> onBeginFrame;       // input and events, audio clock
    Event<double> onFixedStep;  // physics, with the fixed step length
    std::function<void()> renderPhase;

    // Objects
    GameObject& CreateObject(std::string name);
    void Attach(GameObject& go, std::shared_ptr<Component> component);
    void Reparent(GameObject& go, Transform* parent);
    void SetActive(GameObject& go, bool active);
    void SetEnabled(Component& c, bool enabled);
    void Destroy(GameObject& go, double delaySeconds = 0);
    void Destroy(Component& c, double delaySeconds = 0);
    void DestroyImmediate(GameObject& go);
    void DestroyImmediate(Component& c);
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

    template <class T>
    T* FindObjectOfType() const {
        for (auto& go : objects_) {
            if (go->destroyed() || !go->activeInHierarchy()) continue;
            for (auto& c : go->components())
                if (!c->destroyed() && c->enabled())
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    // Objects created between Begin and End get their Awake/OnEnable at End, after the
    // builder has set their values (templates and scenes use this).
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    // Routines
    int StartRoutine(Component& owner, Routine routine);
    void StopRoutine(int id);
    void StopRoutines(const Component& owner);
    int StartChildRoutine(Routine routine); // from inside a running routine
    std::size_t routineCount() const;

    // Scenes
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool IsSceneRegistered(const std::string& name) const { return sceneBuilders_.count(name) != 0; }
    Scene* LoadScene(const std::string& name); // single mode, at once
    bool LoadSceneAsync(const std::string& name);
    bool UnloadSceneAsync(const std::string& name);
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetActiveScene() const { return activeScene_; }
    bool SetActiveScene(Scene& scene);
    std::size_t sceneCount() const { return scenes_.size(); }
    Scene* GetSceneAt(std::size_t i) const { return scenes_.at(i).get(); }
    bool MoveGameObjectToScene(GameObject& go, Scene& scene);
    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    void ApplicationPause(bool paused);
    void DispatchOnGUI();

private:
    struct RoutineEntry {
        int id;
        Routine::Handle handle;
        std::weak_ptr<Component> owner;
        std::int64_t suspendedFrame;
        bool finished = false;
    };
    struct PendingDestroy {
        std::weak_ptr<GameObject> object;
        std::weak_ptr<Component> component;
        double at;
    };
    struct SceneOp {
        bool load;
        Scene* scene;
        std::int64_t requestedFrame;
    };
    enum class RoutinePhase { Normal, EndOfFrame };

    void Activate(Component& c);
    void PropagateActive(GameObject& go, bool parentActive);
    void ResumeRoutines(RoutinePhase phase);
    void Resume(RoutineEntry& e);
    bool RoutineFinished(int id) const;
    void CleanupRoutines();
    void ProcessDestructions();
    void ProcessSceneOps();
    void BuildScene(Scene& scene);
    void DestroySceneNow(Scene& scene);
    void Compact();
    void AddRoot(GameObject& go);
    void RemoveRoot(GameObject& go);
    void SetSceneRecursive(GameObject& go, Scene* scene);
    Scene& CreationScene();

    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<GameObject*> underConstruction_;
    int constructionDepth_ = 0;
    bool needsCompact_ = false;
    double fixedAccumulator_ = 0;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    int nextRoutineId_ = 1;
    int runningRoutine_ = 0;
    int resumeDepth_ = 0;

    std::vector<PendingDestroy> pendingDestroys_;

    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<SceneOp> sceneOps_;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    int nextSceneHandle_ = 1;
};

} // namespace Engine
