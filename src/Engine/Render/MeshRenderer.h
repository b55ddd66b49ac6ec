#pragma once
#include "Engine/Render/Renderer.h"

namespace Engine {

// Draws the mesh of the MeshFilter on its object with its material.
class MeshRenderer : public Renderer {
public:
    bool GetWorldBounds(Bounds& out) override;
    void Draw(const RenderView& view) override;
};

} // namespace Engine
