/*
 * Resolves the property names to ids in Init so that SetColor can write without looking them up; a
 * change to the names takes effect only at the next Init.
 */
#include "Effects/MeshRendererColorSetter.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParameterBlock.h"

namespace Korvane::Effects {

void MeshRendererColorSetter::Init(Engine::MeshRenderer* renderer) {
    MeshRenderer = renderer;
    parameterHashes.clear();
    for (const std::string& name : ParameterNames) parameterHashes.push_back(Engine::PropertyToID(name));
}

void MeshRendererColorSetter::SetColor(const glm::vec4& col) {
    // Stored even when there is no material to take it, so this is the last colour requested, not
    // necessarily one on show.
    Color = col;
    Engine::MeshRenderer* renderer = MeshRenderer.get();
    Engine::Material* material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    for (int id : parameterHashes) material->parameters().SetColor(id, col);
}

} // namespace Korvane::Effects
