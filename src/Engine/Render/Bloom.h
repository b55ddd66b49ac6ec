#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Render/ImageEffect.h"

#include <memory>

namespace Engine {

class Material;

// Glow around everything brighter than the threshold: a mip chain of the bright parts, blurred
// on the way up and added back. Works at half resolution unless `fullResolution` is set.
class Bloom : public Component, public ImageEffect {
public:
    float intensity = 1.0f;
    float threshold = 1.0f;  // HDR brightness where glow starts
    float softKnee = 0.5f;
    int iterations = 6;      // levels of the chain, at most
    bool fullResolution = false;

    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

private:
    std::unique_ptr<Material> material_;
};

} // namespace Engine
