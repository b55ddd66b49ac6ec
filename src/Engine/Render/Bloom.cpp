#include "Engine/Render/Bloom.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Shader.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {
constexpr int kMaxLevels = 8;
enum Pass { Prefilter, Downsample, Upsample, Combine };
} // namespace

void Bloom::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    static const int thresholdId = PropertyToID("_Threshold");
    static const int kneeId = PropertyToID("_Knee");
    static const int baseId = PropertyToID("_BaseTex");
    static const int bloomId = PropertyToID("_BloomTex");
    static const int intensityId = PropertyToID("_BloomIntensity");
    if (!material_) material_ = std::make_unique<Material>(Shader::Find("bloom"));
    ParameterBlock& p = material_->parameters();
    p.SetFloat(thresholdId, threshold);
    p.SetFloat(kneeId, std::max(softKnee * threshold, 1e-4f));

    const TextureFormat format = source.format();
    int w = fullResolution ? source.width() : std::max(1, source.width() / 2);
    int h = fullResolution ? source.height() : std::max(1, source.height() / 2);
    std::array<std::shared_ptr<RenderTexture>, kMaxLevels> down{}, up{};
    const int levels = std::clamp(iterations, 1, kMaxLevels);
    int count = 0;
    for (; count < levels; ++count) {
        down[count] = RenderTexture::GetTemporary(w, h, format);
        Graphics::Blit(count == 0 ? &source : down[count - 1].get(), down[count].get(), *material_,
                       count == 0 ? Prefilter : Downsample);
        if (w <= 4 || h <= 4) {
            ++count;
            break;
        }
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    // Back up the chain: each level takes the blurred level below it plus its own detail.
    RenderTexture* below = down[count - 1].get();
    for (int i = count - 2; i >= 0; --i) {
        up[i] = RenderTexture::GetTemporary(down[i]->width(), down[i]->height(), format);
        p.SetTexture(baseId, down[i]);
        Graphics::Blit(below, up[i].get(), *material_, Upsample);
        below = up[i].get();
    }
    p.SetTexture(bloomId, Borrow(*below));
    p.SetFloat(intensityId, intensity);
    Graphics::Blit(&source, &destination, *material_, Combine);
    p.SetTexture(bloomId, nullptr);
    p.SetTexture(baseId, nullptr);
    for (auto& t : down)
        if (t) RenderTexture::ReleaseTemporary(t);
    for (auto& t : up)
        if (t) RenderTexture::ReleaseTemporary(t);
}

} // namespace Engine
