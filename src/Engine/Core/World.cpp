/*
 * Drives game objects through their life: creates them in a scene, wakes them, calls their frame
 * hooks, resumes their routines and tears them down. Teardown has two stages: DestroyImmediate
 * runs the hooks and sets flags, and Compact releases the memory at the end of the frame, so that
 * hooks can destroy objects in the middle of a pass. The activation methods share onEnableCalled_,
 * which pairs OnEnable with OnDisable. Between BeginConstruction and EndConstruction, waking is
 * put off through underConstruction_. Asynchronous scene loads and unloads wait in sceneOps_ for a
 * later frame.
 */
#include "Engine/Core/World.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

#include <algorithm>

namespace Engine {
namespace {
constexpr int kMaxFixedStepsPerFrame = 8; // a long frame must not spiral into ever more physics steps

// A frame hook that fails this many times in a row is switched off: it would fail forever.
constexpr int kMaxFailureStreak = 120;

// A failing hook or handler is logged and the frame goes on, as in any component engine.
// Returns false when it failed.
template <class F>
bool Guarded(F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled error: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled error of unknown kind");
    }
    return false;
}
} // namespace

World& World::Get() {
    static World world;
    return world;
}

void World::Reset() {
    // Routines are only flagged here; CleanupRoutines destroys their handles, and does so only
    // when no routine is running.
    for (auto& e : routines_) e->finished = true;
    CleanupRoutines();
    while (!scenes_.empty()) {
        DestroySceneNow(*scenes_.back());
        scenes_.pop_back();
    }
    // The scenes took their own objects down above, so this catches whatever no scene's root list
    // led to.
    for (auto& go : objects_)
        if (!go->destroyed()) DestroyImmediate(*go);
    objects_.clear();
    underConstruction_.clear();
    constructionDepth_ = 0;
    pendingDestroys_.clear();
    sceneOps_.clear();
    activeScene_ = buildingScene_ = nullptr;
    fixedAccumulator_ = 0;
    needsCompact_ = false;
    // Scene notifications belong to the objects just destroyed; module hooks stay.
    sceneLoaded.Clear();
    sceneUnloaded.Clear();
}

// ---- frame ------------------------------------------------------------------------------------

void World::Frame(double unscaledDt) {
    // The clock moves first, so the hooks below see this frame's number and times.
    Time::BeginFrame(unscaledDt);
    onBeginFrame.Invoke();

    auto forEachLive = [this](auto&& call) {
        // Indexes are used because a hook may create objects or components and make the vectors
        // grow. Additions land at the end and are still reached in the same pass.
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject* go = objects_[i].get();
            for (std::size_t j = 0; j < go->components_.size(); ++j) {
                // Checked again before each component, since the previous one's hook may have
                // destroyed or deactivated the object.
                if (go->destroyed() || !go->activeInHierarchy()) break;
                Component* c = go->components_[j].get();
                if (c->destroyed() || !c->enabled() || !c->awoken_) continue;
                if (Guarded([&] { call(*c); })) continue;
                const std::int64_t frame = Time::frameCount();
                // Several failures in one frame, say in two fixed steps and Update, count once.
                if (c->lastFailureFrame_ == frame) continue;
                // Failures in frames 10 and 11 give a streak of 2; after a clean frame 12, a
                // failure in frame 13 starts again at 1.
                c->failureStreak_ = c->lastFailureFrame_ == frame - 1 ? c->failureStreak_ + 1 : 1;
                c->lastFailureFrame_ = frame;
                if (c->failureStreak_ >= kMaxFailureStreak) {
                    Log::Error("A component of \"" + go->name() + "\" failed " + std::to_string(kMaxFailureStreak) +
                               " times in a row and is switched off");
                    c->SetEnabled(false);
                }
            }
        }
    };

    forEachLive([](Component& c) {
        if (!c.started_) {
            // Set before the call, so a Start that throws is not tried again. A component added
            // during Update has missed this pass; the started_ checks below hold back its updates
            // until it gets Start in the next frame.
            c.started_ = true;
            c.Start();
        }
    });

    const double step = Time::fixedDeltaTime();
    fixedAccumulator_ += Time::deltaTime();
    // With a step of 0.02, a frame of 0.05 runs two steps and carries about 0.01 over to the next
    // frame. A step of zero or less runs none, which also keeps the loop from going on without
    // using up time.
    for (int n = 0; step > 0 && fixedAccumulator_ >= step && n < kMaxFixedStepsPerFrame; ++n) {
        fixedAccumulator_ -= step;
        forEachLive([](Component& c) { if (c.started_) c.FixedUpdate(); });
        onFixedStep.Invoke(step);
    }
    // Drops the backlog once the step limit is hit. With a step of 0.02, a frame of 0.5 runs 8
    // steps, and the remaining 0.34 is discarded instead of being carried into the next frame.
    if (fixedAccumulator_ > step) fixedAccumulator_ = 0;

    forEachLive([](Component& c) { if (c.started_) c.Update(); });
    ResumeRoutines(RoutinePhase::Normal);
    forEachLive([](Component& c) { if (c.started_) c.LateUpdate(); });
    if (renderPhase) renderPhase();
    ResumeRoutines(RoutinePhase::EndOfFrame);
    // Destructions come before scene operations, and Compact comes last because both of them leave
    // flagged objects behind.
    ProcessDestructions();
    ProcessSceneOps();
    Compact();
}

void World::DispatchOnGUI() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        for (std::size_t j = 0; j < go->components_.size(); ++j) {
            if (go->destroyed() || !go->activeInHierarchy()) break;
            Component* c = go->components_[j].get();
            // Unlike the update passes, this does not require Start to have run, and a failure
            // here is logged without adding to the streak.
            if (!c->destroyed() && c->enabled() && c->awoken_) Guarded([&] { c->OnGUI(); });
        }
    }
}

void World::ApplicationPause(bool paused) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* go = objects_[i].get();
        for (std::size_t j = 0; j < go->components_.size(); ++j) {
            if (go->destroyed() || !go->activeInHierarchy()) break;
            Component* c = go->components_[j].get();
            if (!c->destroyed() && c->enabled() && c->awoken_) Guarded([&] { c->OnApplicationPause(paused); });
        }
    }
}

// ---- objects ----------------------------------------------------------------------------------

Scene& World::CreationScene() {
    // A scene being built takes precedence over the active one, so its builder's objects land in
    // it even when it is loaded additively.
    if (buildingScene_) return *buildingScene_;
    if (!activeScene_) {
        // Objects created before any scene exists (tests, tools) live in an untitled scene.
        scenes_.push_back(std::make_unique<Scene>("Untitled", nextSceneHandle_++));
        scenes_.back()->loaded_ = true;
        activeScene_ = scenes_.back().get();
    }
    return *activeScene_;
}

GameObject& World::CreateObject(std::string name) {
    auto go = std::make_shared<GameObject>(std::move(name));
    GameObject& ref = *go;
    objects_.push_back(std::move(go));
    ref.scene_ = &CreationScene();
    // A new object begins as a root. Reparent relies on this: an object without a parent is taken
    // out of its scene's root list.
    ref.scene_->roots_.push_back(&ref);
    // Must come before the transform is attached, because Attach looks in this list to decide
    // whether to wake the component.
    if (constructionDepth_ > 0) underConstruction_.push_back(&ref);
    auto transform = std::make_shared<Transform>();
    ref.transform_ = transform.get();
    Attach(ref, std::move(transform));
    return ref;
}

void World::Attach(GameObject& go, std::shared_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = &go;
    go.components_.push_back(std::move(component));
    // An object under construction keeps its components asleep; EndConstruction wakes them once
    // the builder has set their values.
    bool deferred = std::find(underConstruction_.begin(), underConstruction_.end(), &go) != underConstruction_.end();
    if (!deferred && go.activeInHierarchy()) Activate(c);
}

// Runs Awake once in a component's life and OnEnable once for each time it becomes active. Both
// flags are set before the hooks, so a hook that leads back here does not run twice. The
// conditions are tested again after Awake, which may have disabled or destroyed the component.
void World::Activate(Component& c) {
    if (c.destroyed()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded([&] { c.Awake(); });
    }
    if (c.enabled_ && !c.onEnableCalled_ && !c.destroyed() && c.gameObject().activeInHierarchy()) {
        c.onEnableCalled_ = true;
        Guarded([&] { c.OnEnable(); });
    }
}

void World::EndConstruction() {
    // Nested constructions only count down; the outermost one wakes everything, so a template
    // built inside a scene waits for the whole scene.
    if (--constructionDepth_ > 0) return;
    std::vector<GameObject*> built;
    // The list is emptied before any hook runs, so objects that an Awake creates are no longer
    // deferred and wake at once.
    built.swap(underConstruction_);
    for (GameObject* go : built) {
        if (go->destroyed() || !go->activeInHierarchy()) continue;
        for (std::size_t j = 0; j < go->components_.size(); ++j) {
            if (go->destroyed() || !go->activeInHierarchy()) break;
            Activate(*go->components_[j]);
        }
    }
}

void World::PropagateActive(GameObject& go, bool parentActive) {
    bool now = parentActive && go.activeSelf_;
    // No change here means no change below, since the children's state derives from this one.
    if (now == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = now;
    bool deferred = std::find(underConstruction_.begin(), underConstruction_.end(), &go) != underConstruction_.end();
    if (!deferred) {
        for (std::size_t j = 0; j < go.components_.size(); ++j) {
            Component& c = *go.components_[j];
            if (now) {
                // Tested on each turn because an earlier component's hook may have switched the
                // object off again.
                if (go.activeInHierarchy_) Activate(c);
            } else if (c.onEnableCalled_) {
                c.onEnableCalled_ = false;
                c.OnDisable();
            }
        }
    }
    // Passes on the current flag rather than `now`, so children follow the object's state as the
    // hooks left it.
    for (std::size_t k = 0; k < go.transform_->children_.size(); ++k)
        PropagateActive(go.transform_->children_[k]->gameObject(), go.activeInHierarchy_);
}

void World::SetActive(GameObject& go, bool active) {
    if (go.destroyed() || go.activeSelf_ == active) return;
    go.activeSelf_ = active;
    Transform* parent = go.transform_->parent_;
    // The object's own flag is only half of the answer: under an inactive parent it is stored, and
    // no hook runs until the parent becomes active.
    PropagateActive(go, parent ? parent->gameObject().activeInHierarchy() : true);
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled || c.destroyed()) return;
    c.enabled_ = enabled;
    // Before Awake or on an inactive object only the flag is recorded; Activate reads it later.
    if (!c.awoken_ || !c.gameObject().activeInHierarchy()) return;
    if (enabled && !c.onEnableCalled_) {
        c.onEnableCalled_ = true;
        c.OnEnable();
    } else if (!enabled && c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
    }
}

void World::AddRoot(GameObject& go) { go.scene_->roots_.push_back(&go); }
void World::RemoveRoot(GameObject& go) { std::erase(go.scene_->roots_, &go); }

void World::SetSceneRecursive(GameObject& go, Scene* scene) {
    go.scene_ = scene;
    for (auto* child : go.transform_->children_) SetSceneRecursive(child->gameObject(), scene);
}

void World::Reparent(GameObject& go, Transform* parent) {
    Transform& t = *go.transform_;
    // The old link must go while parent_ and scene_ still hold their old values, since they tell
    // which list contains the object.
    if (t.parent_) t.DetachFromParent();
    else RemoveRoot(go);
    if (parent) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
        // A subtree belongs to its parent's scene, so all descendants move with it. An object that
        // loses its parent stays in the scene it was in.
        if (parent->gameObject().scene_ != go.scene_) SetSceneRecursive(go, parent->gameObject().scene_);
    } else {
        AddRoot(go);
    }
    PropagateActive(go, parent ? parent->gameObject().activeInHierarchy() : true);
}

void World::Destroy(GameObject& go, double delaySeconds) {
    // Weak references let an entry lapse if its target is gone by then. The deadline is in scaled
    // time: a delay of 2 asked for at time 10 falls due at the end of the first frame whose time
    // reaches 12, and does not come nearer while the time scale is 0.
    pendingDestroys_.push_back({go.weak_from_this(), {}, Time::time() + std::max(0.0, delaySeconds)});
}

void World::Destroy(Component& c, double delaySeconds) {
    pendingDestroys_.push_back({{}, c.weak_from_this(), Time::time() + std::max(0.0, delaySeconds)});
}

void World::DestroyImmediate(Component& c) {
    if (c.destroyed()) return;
    if (&c == c.gameObject().transform_) { // a transform goes with its object
        DestroyImmediate(c.gameObject());
        return;
    }
    if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    // Only a flag: the component stays in its object's list until Compact, so loops over that list
    // keep their places.
    c.destroyed_ = true;
    needsCompact_ = true;
}

void World::DestroyImmediate(GameObject& go) {
    if (go.destroyed()) return;
    // Children first go inactive with their parent, then every component is torn down.
    std::vector<GameObject*> subtree{&go};
    // The list grows while it is walked, which collects the subtree level by level with parents
    // ahead of their children.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto* child : subtree[i]->transform_->children_) subtree.push_back(&child->gameObject());
    for (GameObject* o : subtree) o->destroyed_ = true; // no re-entrant destruction
    // OnDisable runs across the whole subtree before the first OnDestroy.
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                c->OnDisable();
            }
    for (GameObject* o : subtree)
        for (auto& c : o->components_) {
            if (c->awoken_ && !c->destroyed_) Guarded([&] { c->OnDestroy(); });
            c->destroyed_ = true;
        }
    if (go.transform_->parent_) go.transform_->DetachFromParent();
    else RemoveRoot(go);
    for (GameObject* o : subtree) o->transform_->children_.clear();
    std::erase(underConstruction_, &go);
    needsCompact_ = true;
}

void World::ProcessDestructions() {
    if (pendingDestroys_.empty()) return;
    std::vector<PendingDestroy> due;
    const double now = Time::time();
    // Due entries are taken out before any is carried out, because a hook may call Destroy and
    // change the pending list. Such new requests wait for the next frame's turn.
    std::erase_if(pendingDestroys_, [&](const PendingDestroy& p) {
        if (p.at > now) return false;
        due.push_back(p);
        return true;
    });
    for (auto& p : due) {
        if (auto go = p.object.lock()) DestroyImmediate(*go);
        if (auto c = p.component.lock()) DestroyImmediate(*c);
    }
}

void World::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    for (auto& go : objects_)
        std::erase_if(go->components_, [](auto& c) { return c->destroyed(); });
    std::erase_if(objects_, [](auto& go) { return go->destroyed(); });
}

// ---- scenes -----------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) { sceneBuilders_[name] = std::move(builder); }

void World::BuildScene(Scene& scene) {
    Scene* previous = buildingScene_;
    // Stays set through EndConstruction, so objects created by an Awake also land in this scene.
    // The earlier value is restored for the case of one build inside another.
    buildingScene_ = &scene;
    BeginConstruction();
    sceneBuilders_.at(scene.name())(scene);
    EndConstruction();
    buildingScene_ = previous;
    scene.loaded_ = true;
}

void World::DestroySceneNow(Scene& scene) {
    // A copy, because DestroyImmediate removes each root from the original list.
    auto roots = scene.roots_;
    for (GameObject* go : roots) DestroyImmediate(*go);
    scene.loaded_ = false;
    if (activeScene_ == &scene) activeScene_ = nullptr;
}

Scene* World::LoadScene(const std::string& name) {
    // Checked before anything is torn down, so an unknown name leaves the current scenes as they
    // are.
    if (!IsSceneRegistered(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return nullptr;
    }
    while (!scenes_.empty()) {
        DestroySceneNow(*scenes_.back());
        scenes_.pop_back();
    }
    // Queued operations hold raw pointers to the scenes just freed.
    sceneOps_.clear();
    scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
    Scene& scene = *scenes_.back();
    activeScene_ = &scene;
    BuildScene(scene);
    sceneLoaded.Invoke(scene, LoadSceneMode::Single);
    return &scene;
}

bool World::LoadSceneAsync(const std::string& name) {
    if (!IsSceneRegistered(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return false;
    }
    // The scene is listed at once but stays unloaded until ProcessSceneOps builds it, so
    // SetActiveScene refuses it until then.
    scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
    sceneOps_.push_back({true, scenes_.back().get(), Time::frameCount()});
    return true;
}

bool World::UnloadSceneAsync(const std::string& name) {
    for (auto& s : scenes_) {
        if (s->name() != name) continue;
        bool alreadyUnloading = std::any_of(sceneOps_.begin(), sceneOps_.end(),
                                            [&](const SceneOp& op) { return !op.load && op.scene == s.get(); });
        // Two scenes may share a name. A second request passes over the one already queued and
        // takes the next, or fails if there is none.
        if (alreadyUnloading) continue;
        sceneOps_.push_back({false, s.get(), Time::frameCount()});
        return true;
    }
    Log::Error("Cannot unload scene '" + name + "': it is not loaded");
    return false;
}

void World::ProcessSceneOps() {
    // Operations complete on a frame after the one that asked for them, in the order asked.
    const std::int64_t frame = Time::frameCount();
    // A request made in frame 10 is carried out at the end of frame 11. Requests are queued in
    // frame order, so the loop can stop at the first one that is too new.
    while (!sceneOps_.empty() && sceneOps_.front().requestedFrame < frame) {
        SceneOp op = sceneOps_.front();
        // Removed before it runs, since builders and handlers may queue further operations or
        // clear the queue.
        sceneOps_.erase(sceneOps_.begin());
        Scene& scene = *op.scene;
        if (op.load) {
            BuildScene(scene);
            Guarded([&] { sceneLoaded.Invoke(scene, LoadSceneMode::Additive); });
            continue;
        }
        DestroySceneNow(scene);
        auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
        // Ownership is held here so that the scene leaves the list but still exists while
        // sceneUnloaded handlers read it.
        std::unique_ptr<Scene> owned = std::move(*it);
        scenes_.erase(it);
        // DestroySceneNow has cleared the active scene if it was this one; the first loaded scene
        // takes over, or none does.
        if (!activeScene_)
            for (auto& s : scenes_)
                if (s->isLoaded()) {
                    activeScene_ = s.get();
                    break;
                }
        Guarded([&] { sceneUnloaded.Invoke(scene); });
    }
}

Scene* World::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

bool World::SetActiveScene(Scene& scene) {
    if (!scene.isLoaded()) return false;
    activeScene_ = &scene;
    return true;
}

bool World::MoveGameObjectToScene(GameObject& go, Scene& scene) {
    if (go.transform_->parent_ || go.destroyed()) {
        Log::Error("Only root objects can move to another scene");
        return false;
    }
    if (go.scene_ == &scene) return true;
    // The order matters: RemoveRoot and AddRoot both use the object's current scene, which changes
    // between them.
    RemoveRoot(go);
    SetSceneRecursive(go, &scene);
    AddRoot(go);
    return true;
}

// ---- routines ---------------------------------------------------------------------------------

int World::StartRoutine(Component& owner, Routine routine) {
    // Returns 0 when nothing was started; real ids begin at 1.
    if (!routine) return 0;
    if (owner.destroyed() || !owner.gameObject().activeInHierarchy()) {
        Log::Error("Routine could not be started: object '" + owner.gameObject().name() + "' is inactive");
        return 0;
    }
    auto entry = std::make_unique<RoutineEntry>(RoutineEntry{nextRoutineId_++, routine.Release(),
                                                             owner.weak_from_this(), Time::frameCount()});
    RoutineEntry& e = *entry;
    int id = e.id;
    routines_.push_back(std::move(entry));
    // The body runs at once up to its first suspension, before the caller gets the id.
    Resume(e);
    return id;
}

int World::StartChildRoutine(Routine routine) {
    std::weak_ptr<Component> owner;
    // The child gets the owner of the routine now running, so both stop with the same component.
    // Outside a routine no entry matches and the result is 0.
    for (auto& e : routines_)
        if (e->id == runningRoutine_) owner = e->owner;
    auto locked = owner.lock();
    if (!locked) return 0;
    return StartRoutine(*locked, std::move(routine));
}

void World::Resume(RoutineEntry& entry) {
    int id = entry.id;
    Routine::Handle handle = entry.handle;
    // Saved and restored because a routine may start another, which then runs inside this call.
    int previous = std::exchange(runningRoutine_, id);
    ++resumeDepth_;
    // Clears the old wait; if the body sets no new one, ResumeRoutines treats it as a wait for the
    // next frame.
    handle.promise().wait = Routine::Wait::None;
    handle.resume();
    --resumeDepth_;
    runningRoutine_ = previous;
    // `entry` may have moved; find it again by id.
    for (auto& e : routines_)
        if (e->id == id) {
            e->suspendedFrame = Time::frameCount();
            if (handle.done()) e->finished = true;
        }
}

bool World::RoutineFinished(int id) const {
    for (auto& e : routines_)
        if (e->id == id) return e->finished;
    // Finished entries are erased, so an unknown id counts as finished; otherwise a parent waiting
    // on such a child would never go on.
    return true;
}

void World::ResumeRoutines(RoutinePhase phase) {
    // Routines started during this pass lie beyond the count. They have already run to their first
    // suspension and are left for a later pass.
    const std::size_t count = routines_.size();
    const std::int64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.finished) continue;
        auto owner = e.owner.lock();
        if (!owner || owner->destroyed() || !owner->gameObject().activeInHierarchy()) {
            e.finished = true; // routines stop with their object
            continue;
        }
        auto& p = e.handle.promise();
        bool ready = false;
        if (phase == RoutinePhase::EndOfFrame) {
            // No frame check here: a routine that began this wait during Update goes on at the end
            // of the same frame.
            ready = p.wait == Routine::Wait::EndOfFrame;
        } else if (e.suspendedFrame < frame) {
            switch (p.wait) {
            case Routine::Wait::None:
            case Routine::Wait::NextFrame: ready = true; break;
            case Routine::Wait::GameTime: ready = Time::time() >= p.until; break;
            case Routine::Wait::RealTime: ready = Time::unscaledTime() >= p.until; break;
            case Routine::Wait::Child: ready = RoutineFinished(p.child); break;
            case Routine::Wait::EndOfFrame: break;
            }
        }
        if (ready) Resume(e);
    }
    CleanupRoutines();
}

void World::CleanupRoutines() {
    // Destroying a coroutine while it runs is undefined, so removal waits until no Resume is on
    // the stack.
    if (resumeDepth_ > 0) return;
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
        if (!e->finished) return false;
        e->handle.destroy();
        return true;
    });
}

void World::StopRoutine(int id) {
    for (auto& e : routines_)
        if (e->id == id) e->finished = true;
}

void World::StopRoutines(const Component& owner) {
    for (auto& e : routines_) {
        auto o = e->owner.lock();
        // Entries whose owner no longer exists are ended along with the owner's own.
        if (!o || o.get() == &owner) e->finished = true;
    }
}

std::size_t World::routineCount() const {
    // Entries flagged but not yet erased are left out of the count.
    return std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->finished; });
}

} // namespace Engine
