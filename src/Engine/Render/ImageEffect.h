#pragma once

namespace Engine {

class RenderTexture;

// A post effect on a camera's object: the camera's image goes through each enabled one in
// component order before it reaches the screen.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

} // namespace Engine
