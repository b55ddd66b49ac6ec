/*
 * Blurs a reduced copy of the camera image and combines it with the sharp one. OnEnable builds the
 * compositing material, while the blur material waits for the first image that needs it.
 * OnRenderImage shrinks the source, passes it back and forth between two temporary targets, and
 * lets `opMaterial` write the destination. If the blur shader or the compositing material is
 * missing, the image is copied through unchanged.
 */
#include "Effects/GaussianBlur.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Shader.h"

#include <algorithm>

// Constructor and destructor are defined here because the unique_ptr members need the complete
// Engine::Material type to delete it.
GaussianBlur::GaussianBlur() = default;
GaussianBlur::~GaussianBlur() = default;

void GaussianBlur::OnEnable() {
    if (opShader) opMaterial = std::make_unique<Engine::Material>(opShader);
}

void GaussianBlur::Update() { SetEnabled(false); }

void GaussianBlur::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) {
    static const int dofIllumId = Engine::PropertyToID("_DofIllum");
    static const int dofOffsetId = Engine::PropertyToID("_DofOffset");
    static const int aId = Engine::PropertyToID("_A");
    static const int bId = Engine::PropertyToID("_B");
    if (!shader || !opMaterial) {
        Engine::Graphics::Blit(&source, &destination);
        return;
    }
    if (!material) {
        material = std::make_unique<Engine::Material>(shader);
        material->name = "GaussianBlur (hidden)";
    }
    opMaterial->parameters().SetFloat(dofIllumId, dofIllum);
    opMaterial->parameters().SetFloat(dofOffsetId, dofOffset);

    const int divisor = _downSampleMode == DownSampleMode::Quarter ? 4 : _downSampleMode == DownSampleMode::Half ? 2 : 1;
    // Integer division, held at 1 or more so that a tiny image still gets a target: 1920 by 1080
    // at a quarter gives 480 by 270, and 3 by 3 gives 1 by 1.
    const int w = std::max(1, source.width() / divisor), h = std::max(1, source.height() / divisor);
    auto first = Engine::RenderTexture::GetTemporary(w, h, source.format());
    auto second = Engine::RenderTexture::GetTemporary(w, h, source.format());
    if (_downSampleMode == DownSampleMode::Quarter) Engine::Graphics::Blit(&source, first.get(), *material, 0);
    else Engine::Graphics::Blit(&source, first.get());
    // Each pass covers every pixel of its target, so the old contents never show through.
    for (int i = 0; i < iteration; ++i) {
        // Each round ends back in `first`, so the result is there for any count; zero rounds leave
        // just the reduced copy.
        Engine::Graphics::Blit(first.get(), second.get(), *material, 1);
        Engine::Graphics::Blit(second.get(), first.get(), *material, 2);
    }
    opMaterial->parameters().SetTexture(aId, first);
    opMaterial->parameters().SetTexture(bId, Engine::Borrow(source));
    Engine::Graphics::Blit(&source, &destination, *opMaterial);
    // Unbound before the release, so the material keeps no reference to the temporary targets or
    // to the caller's source.
    opMaterial->parameters().SetTexture(aId, nullptr);
    opMaterial->parameters().SetTexture(bId, nullptr);
    Engine::RenderTexture::ReleaseTemporary(first);
    Engine::RenderTexture::ReleaseTemporary(second);
}
