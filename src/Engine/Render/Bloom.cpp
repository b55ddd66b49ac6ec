/*
 * Builds a glow image from a camera image by filtering its bright parts down a chain of shrinking
 * temporary textures, then blending back up to the first level. The result is either combined with
 * the image here or handed to the camera's final pass. Both routes share the chain's textures,
 * which must stay held until the pass reading the glow has been drawn.
 */
#include "Engine/Render/Bloom.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Shader.h"

#include <algorithm>

namespace Engine {
namespace {
// The values are passed to Blit as pass indices, so their order must match the passes of the
// "bloom" shader.
enum Pass { Prefilter, Downsample, Upsample, Combine, UpsampleWidest };

int BloomId() {
    static const int id = PropertyToID("_BloomTex");
    return id;
}
int IntensityId() {
    static const int id = PropertyToID("_BloomIntensity");
    return id;
}
} // namespace

RenderTexture& Bloom::Glow(RenderTexture& source) {
    static const int thresholdId = PropertyToID("_Threshold");
    static const int kneeId = PropertyToID("_Knee");
    static const int baseId = PropertyToID("_BaseTex");
    if (!material_) material_ = std::make_unique<Material>(Shader::Find("bloom"));
    ParameterBlock& p = material_->parameters();
    p.SetFloat(thresholdId, threshold);
    // The floor keeps the knee above zero even when softKnee or threshold is 0.
    p.SetFloat(kneeId, std::max(softKnee * threshold, 1e-4f));

    const TextureFormat format = source.format();
    const int start = downsample >= 4 ? 2 : downsample >= 2 ? 1 : 0; // halvings before the first level
    int w = std::max(1, source.width() >> start);
    int h = std::max(1, source.height() >> start);
    // With 6 iterations and downsample 2, start is 1 and levels is 6: a 1920-wide image gives
    // widths 960 down to 30, which is 1920 / 64.
    const int levels = std::clamp(iterations - start + 1, 1, kMaxLevels);
    int count = 0;
    for (; count < levels; ++count) {
        down_[count] = RenderTexture::GetTemporary(w, h, format);
        Graphics::Blit(count == 0 ? &source : down_[count - 1].get(), down_[count].get(), *material_,
                       count == 0 ? Prefilter : Downsample);
        if (w <= 4 || h <= 4) {
            // The break skips the loop's own increment, so the level just drawn is counted here.
            ++count;
            break;
        }
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    // Back up the chain: each level takes the blurred level below it plus its own detail.
    RenderTexture* below = down_[count - 1].get();
    // With a single level this loop does not run and the prefiltered image itself is the glow.
    for (int i = count - 2; i >= 0; --i) {
        up_[i] = RenderTexture::GetTemporary(down_[i]->width(), down_[i]->height(), format);
        p.SetTexture(baseId, down_[i]);
        PointSampled base(*down_[i]); // read pixel for pixel
        Graphics::Blit(below, up_[i].get(), *material_, i == 0 ? UpsampleWidest : Upsample);
        below = up_[i].get();
    }
    p.SetTexture(baseId, nullptr);
    return *below;
}

void Bloom::ReleaseChain() {
    for (auto* chain : {&down_, &up_})
        for (auto& t : *chain)
            if (t) {
                RenderTexture::ReleaseTemporary(t);
                t.reset();
            }
}

void Bloom::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    RenderTexture& glow = Glow(source);
    ParameterBlock& p = material_->parameters();
    p.SetTexture(BloomId(), Borrow(glow));
    p.SetFloat(IntensityId(), intensity);
    {
        PointSampled image(source); // the glow is read bilinearly, the image pixel for pixel
        Graphics::Blit(&source, &destination, *material_, Combine);
    }
    p.SetTexture(BloomId(), nullptr);
    ReleaseChain();
}

bool Bloom::BeginFinalPass(RenderTexture& source, Material& finalPass) {
    RenderTexture& glow = Glow(source);
    finalPass.parameters().SetTexture(BloomId(), Borrow(glow));
    finalPass.parameters().SetFloat(IntensityId(), intensity);
    return true;
}

void Bloom::EndFinalPass(Material& finalPass) {
    finalPass.parameters().SetTexture(BloomId(), nullptr);
    // Zero intensity goes with the cleared texture, so the final material keeps no glow setting
    // from this image.
    finalPass.parameters().SetFloat(IntensityId(), 0.0f);
    ReleaseChain();
}

} // namespace Engine
