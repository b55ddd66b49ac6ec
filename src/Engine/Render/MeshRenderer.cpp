#include "Engine/Render/MeshRenderer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"

namespace Engine {

bool MeshRenderer::GetWorldBounds(Bounds& out) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || filter->mesh->triangles().empty() || !sharedMaterial()) return false;
    out = filter->mesh->bounds().Transformed(transform().localToWorldMatrix());
    return true;
}

void MeshRenderer::Draw(const RenderView& view) {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || !sharedMaterial()) return;
    const glm::mat4& m = transform().localToWorldMatrix();
    int lod = 0;
    if (!lodDistances.empty()) {
        const Bounds b = filter->mesh->bounds().Transformed(m);
        const float d = glm::distance(glm::clamp(view.position, b.min, b.max), view.position);
        while (lod < static_cast<int>(lodDistances.size()) && d >= lodDistances[lod]) ++lod;
    }
    Graphics::DrawMesh(*filter->mesh, m, *sharedMaterial(), -1, lod);
}

} // namespace Engine
