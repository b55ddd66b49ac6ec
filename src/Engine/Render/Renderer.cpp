/*
 * Keeps the list of enabled renderers and hands out materials, shared until a renderer asks for a
 * copy of its own.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Render/Material.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

} // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
    ownInstance_ = false;
}

Material* Renderer::material() {
    if (!sharedMaterial_) return nullptr;
    if (!ownInstance_) {
        // The copy replaces the shared pointer, so the source material stays untouched and later
        // calls return this same copy.
        sharedMaterial_ = std::make_shared<Material>(*sharedMaterial_);
        sharedMaterial_->name += " (Instance)";
        ownInstance_ = true;
    }
    return sharedMaterial_.get();
}

void Renderer::OnEnable() { Registry().push_back(this); }
void Renderer::OnDisable() { std::erase(Registry(), this); }

const std::vector<Renderer*>& Renderer::all() { return Registry(); }

} // namespace Engine
