#pragma once

namespace Engine {

class Material;
class RenderTexture;

// A post effect on a camera's object: the camera's image goes through each enabled one in
// component order before it reaches the screen.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

    // An effect that only adds to the image (a glow) can hand its share to the camera's final pass
    // instead of writing a whole new image: one full-resolution pass less. It sets what the final
    // material ("composite") reads and returns true; EndFinalPass releases what it kept for it.
    // Asked only of the last effect of an HDR camera.
    virtual bool BeginFinalPass(RenderTexture& /*source*/, Material& /*finalPass*/) { return false; }
    virtual void EndFinalPass(Material& /*finalPass*/) {}
};

} // namespace Engine
