/*
 * Ties components to a place in the transform tree and finds them by type. The object shares
 * ownership of its components but reaches its scene and transform through raw pointers. The
 * lookups scan components_ in order, and the child and parent searches repeat that scan on other
 * objects by walking the Transform links. Changes to activation and attachment go through World,
 * which is a friend and can write the private fields.
 */
#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

// A scene object: a name, a layer, an active flag, a transform and components.
// Objects are owned by the runtime; game code holds them through Ref<GameObject> or plain pointers
// it does not keep across frames.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Creates an object in the scene being built, else in the active scene.
    static GameObject& Create(std::string name = "GameObject");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Dereferences without a check, so transform_, which starts null, must be set before this or
    // any child search is used.
    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool destroyed() const { return destroyed_; }

    // Returns a reference to the new component, whose ownership has passed to Attach.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        // Taken before the move below, which leaves the local pointer empty.
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // The cast is dynamic, so T may be a base class or an interface, and the first match in
    // components_ wins. Components marked destroyed are skipped although they are still in the
    // list.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    // The first component of kind T (an interface too), sharing the component's lifetime.
    template <class T>
    std::shared_ptr<T> GetComponentShared() const {
        // The returned pointer shares the component's reference count but points at its T part, so
        // holding an interface keeps the whole component alive.
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return std::shared_ptr<T>(c, t);
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object cuts off its whole subtree, not just its own components.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        // A match deep under the first child beats one directly on the second child, because each
        // subtree is finished before the next begins.
        for (auto* child : transform_->children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // Appends to out without clearing it, so a caller can gather several trees into one list.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : transform_->children()) child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object, so its own component wins over an ancestor's. Unlike the child
        // searches, this ignores the active flags.
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    explicit GameObject(std::string name);

private:
    friend class World;
    friend class Transform;
    void Attach(std::shared_ptr<Component> component);

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
};

// Defined here because the body needs GameObject complete, while Component.h only declares it.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

} // namespace Engine
