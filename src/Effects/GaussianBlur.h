#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Render/ImageEffect.h"

#include <memory>

namespace Engine {
class Material;
class Shader;
} // namespace Engine

enum class DownSampleMode { Off = 0, Half = 1, Quarter = 2 };

// Camera blur: the image blurred on a smaller copy, then composited over the sharp one. It turns
// itself off in every Update, so it shows only in frames where something enables it afterwards.
class GaussianBlur : public Engine::Component, public Engine::ImageEffect {
public:
    GaussianBlur();
    ~GaussianBlur() override;

    float dofIllum = 1.5f;
    float dofOffset = 0.0f;
    std::shared_ptr<Engine::Shader> shader;   // passes 0 (quarter copy), 1 and 2 (the two directions)
    std::shared_ptr<Engine::Shader> opShader; // compositing: "_A", "_B", "_DofIllum", "_DofOffset"
    DownSampleMode _downSampleMode = DownSampleMode::Quarter;
    int iteration = 4;
    std::unique_ptr<Engine::Material> material;
    std::unique_ptr<Engine::Material> opMaterial;

    void OnEnable() override;
    void Update() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;
};
