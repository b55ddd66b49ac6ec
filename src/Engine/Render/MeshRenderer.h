#pragma once
#include "Engine/Render/Renderer.h"

#include <vector>

namespace Engine {

// Draws the mesh of the MeshFilter on its object with its material.
class MeshRenderer : public Renderer {
public:
    // Distances (to the nearest point of the bounds) from which the mesh's coarser levels of
    // detail are drawn: level i + 1 from lodDistances[i] on.
    std::vector<float> lodDistances;

    bool GetWorldBounds(Bounds& out) override;
    void Draw(const RenderView& view) override;
    bool AsMeshDraw(const RenderView& view, MeshDraw& out) override;
};

} // namespace Engine
