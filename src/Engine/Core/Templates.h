#pragma once
#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Transform;

// Named object builders ("prefabs"). Instantiating one builds a fresh tree with the values its builder sets,
// then runs Awake/OnEnable on it.
class Templates {
public:
    using Builder = std::function<void(GameObject& root)>;
    static void Register(const std::string& name, Builder builder);
    static bool Exists(const std::string& name);
    // Logs an error and returns nullptr for an unknown name.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    // Builds the template without waking it and asks `test` about the root object; nothing remains.
    static bool InspectRoot(const std::string& name, const std::function<bool(GameObject& root)>& test);
};

// A reference to a template, as a field of a component holds one.
struct TemplateRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    GameObject* Instantiate(Transform* parent = nullptr) const { return Templates::Instantiate(name, parent); }
    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

} // namespace Engine
