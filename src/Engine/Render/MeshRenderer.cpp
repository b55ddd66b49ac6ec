/*
 * Combines the MeshFilter's mesh, the object's transform and the shared material into a draw.
 * AsMeshDraw gathers the mesh, matrix and level of detail, and Draw submits that result.
 */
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
    // Uses the bounds stored in the mesh, so they must be refreshed after its vertices change.
    out = filter->mesh->bounds().Transformed(transform().localToWorldMatrix());
    return true;
}

bool MeshRenderer::AsMeshDraw(const RenderView& view, MeshDraw& out) {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || !sharedMaterial()) return false;
    out.mesh = filter->mesh.get();
    out.objectToWorld = transform().localToWorldMatrix();
    out.lod = 0;
    if (!lodDistances.empty()) {
        const Bounds b = filter->mesh->bounds().Transformed(out.objectToWorld);
        // Clamping the camera position to the box gives the box's nearest point, so d is 0 inside
        // it. With lodDistances {20, 50}, d = 30 picks level 1 and d = 50 level 2. The distances
        // must ascend, as the search stops at the first one beyond d.
        const float d = glm::distance(glm::clamp(view.position, b.min, b.max), view.position);
        while (out.lod < static_cast<int>(lodDistances.size()) && d >= lodDistances[out.lod]) ++out.lod;
    }
    return true;
}

void MeshRenderer::Draw(const RenderView& view) {
    MeshDraw draw;
    if (AsMeshDraw(view, draw)) Graphics::DrawMesh(*draw.mesh, draw.objectToWorld, *sharedMaterial(), -1, draw.lod);
}

} // namespace Engine
