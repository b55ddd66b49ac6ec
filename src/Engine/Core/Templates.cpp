/*
 * Maps names to builder functions that fill in a fresh root object. Instantiate and InspectRoot
 * both create the root and run its builder between BeginConstruction and EndConstruction; the
 * first keeps the result, the second only tests it and then destroys it.
 */
#include "Engine/Core/Templates.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, Templates::Builder>& Registry() {
    static std::map<std::string, Templates::Builder> registry;
    return registry;
}
} // namespace

// Registering a name again replaces its earlier builder.
void Templates::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

bool Templates::Exists(const std::string& name) { return Registry().count(name) != 0; }

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("Template '" + name + "' is not registered");
        return nullptr;
    }
    World& world = World::Get();
    world.BeginConstruction();
    GameObject& root = GameObject::Create(name);
    // Parenting comes before the builder, which can therefore already see the root's parent.
    if (parent) root.transform().SetParent(parent, false);
    it->second(root);
    world.EndConstruction();
    return &root;
}

bool Templates::InspectRoot(const std::string& name, const std::function<bool(GameObject& root)>& test) {
    auto it = Registry().find(name);
    if (it == Registry().end()) return false;
    World& world = World::Get();
    world.BeginConstruction();
    GameObject& root = GameObject::Create(name);
    it->second(root);
    // The answer is stored first because the root is destroyed next, so test must not keep
    // pointers into the object.
    bool result = test(root);
    world.DestroyImmediate(root); // never awoken, so no hooks run
    world.EndConstruction();
    return result;
}

} // namespace Engine
