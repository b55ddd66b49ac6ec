#pragma once
#include <cstdint>
#include "Engine/Core/Routine.h"

#include <memory>

namespace Engine {

class GameObject;
class Transform;

// Behaviour attached to a scene object. The runtime calls the hooks in the frame order:
// Awake (once, when first active) → OnEnable → Start (before the first Update) → Update / LateUpdate /
// FixedUpdate each frame → OnDisable → OnDestroy.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Immediate-mode drawing (Dear ImGui) during the render phase.
    virtual void OnGUI() {}

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine up to its first wait; the runtime resumes it later. Returns an id for StopCoroutine.
    int StartCoroutine(Routine routine);
    void StopCoroutine(int id);
    void StopAllCoroutines();

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    int failureStreak_ = 0;       // frames in a row in which a frame hook threw
    std::int64_t lastFailureFrame_ = -2;
    bool onEnableCalled_ = false;
    bool destroyed_ = false;
};

} // namespace Engine
