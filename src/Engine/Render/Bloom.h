#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Render/ImageEffect.h"

#include <array>
#include <memory>

namespace Engine {

class Material;

// Glow around everything brighter than the threshold: a mip chain of the bright parts, blurred
// on the way up and added back. The chain starts at the image's size over `downsample` and ends at
// its size over 2^iterations, so a coarser start keeps the glow's reach. As the last effect of an
// HDR camera the glow is added in the tone-mapping pass.
class Bloom : public Component, public ImageEffect {
public:
    float intensity = 1.0f;
    float threshold = 1.0f;  // HDR brightness where glow starts
    float softKnee = 0.5f;
    int iterations = 6;      // halvings from the image to the chain's smallest level, at most
    int downsample = 2;      // the chain's first level: 1 (full), 2 (half) or 4 (quarter resolution)

    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;
    bool BeginFinalPass(RenderTexture& source, Material& finalPass) override;
    void EndFinalPass(Material& finalPass) override;

private:
    static constexpr int kMaxLevels = 8;
    // The blurred glow of `source`, one level of the chain (kept in the chain's textures until Release).
    RenderTexture& Glow(RenderTexture& source);
    void ReleaseChain();

    std::unique_ptr<Material> material_;
    std::array<std::shared_ptr<RenderTexture>, kMaxLevels> down_{}, up_{};
};

} // namespace Engine
