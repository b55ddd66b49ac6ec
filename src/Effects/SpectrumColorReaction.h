#pragma once
#include "Effects/SpectrumReaction.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Gradient.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Korvane::Effects {

// Colours a renderer's materials (or one target material) from a gradient at a position that
// follows the live spectrum's loudness.
class SpectrumColorReaction : public SpectrumReaction {
public:
    // Set by the template or scene that builds it.
    Engine::Gradient gradient;
    std::string colorName = "_EmissionColor";
    float tCoeff = 1;
    float multiplier = 1;
    float lerpSpeed = 0;
    bool useSharedMaterial = false;
    bool useTargetMaterial = false;

    Engine::Ref<Engine::Renderer> Rend() const { return rend_; }
    void SetRend(Engine::Ref<Engine::Renderer> renderer) { rend_ = renderer; }
    const std::shared_ptr<Engine::Material>& TargetMaterial() const { return targetMaterial; }
    void SetTargetMaterial(std::shared_ptr<Engine::Material> material) { targetMaterial = std::move(material); }


    // The current gradient position.
    float position() const { return t; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetColor();

    Engine::Ref<Engine::Renderer> rend_;
    std::shared_ptr<Engine::Material> targetMaterial;
    int colorID = -1;
    float t = 0;
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::shared_ptr<Engine::Material> sharedMaterial;
};

} // namespace Korvane::Effects
