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

void MeshRenderer::Draw(const RenderView&) {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || !sharedMaterial()) return;
    Graphics::DrawMesh(*filter->mesh, transform().localToWorldMatrix(), *sharedMaterial());
}

} // namespace Engine
