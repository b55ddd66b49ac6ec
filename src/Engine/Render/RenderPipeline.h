#pragma once

namespace Engine {

class Camera;

// Draws the world once per frame: every enabled camera in depth order, each with its sky, the
// renderers its frustum and culling mask let through (opaque front to back, then transparent back
// to front), its image effects and the tone mapping to the screen or its target texture.
class RenderPipeline {
public:
    static void RenderFrame();
    static void RenderCamera(Camera& camera);
    // Brightness before tone mapping.
    static inline float exposure = 1.0f;
    // Share of the screen's resolution the cameras that draw to the screen render at (0.2 .. 1);
    // the image is scaled up to the screen, the interface drawn over it stays sharp.
    static inline float renderScale = 1.0f;
};

} // namespace Engine
