#pragma once
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "SoundUtils/SpectrumFlow.h"

#include <glm/vec3.hpp>

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace Korvane::LevelModules {

// Vega's spectrum ahead of the car: a smoothed, windowed spectrum folded onto a row of points,
// drawn as four lines and as a floor of bars whose heights the shader reads per bar; two particle
// streams run with the loudness.
class VegaVisualizer : public Engine::Component {
public:
    static constexpr int kBins = 512;
    static constexpr int kSmoothIterations = 5;

    // Set by the template or scene that builds it.
    Engine::Ref<SoundUtils::SpectrumFlow> spectrumFlow;
    Engine::Ref<Engine::LineRenderer> lineRenderer0, lineRenderer1, lineRenderer2, lineRenderer3;
    Engine::Ref<Engine::MeshFilter> centerMF0, centerMF1;
    Engine::Ref<Engine::MeshRenderer> centerMR0, centerMR1;
    Engine::Ref<Engine::ParticleSystem> particles0, particles1;
    float particlesCoeff = 1.0f;
    float coeff = 1000.0f;
    float step = 1.0f;
    float smooth = 1.0f;
    int pointsCount = 64;
    glm::vec3 centerScale{1.0f};
    std::shared_ptr<Engine::Material> centerMaterial;
    Engine::Ref<Effects::SpectrumColorReaction> spectrumReaction;
    Engine::Ref<Engine::Transform> target;
    float offset = 0.0f;

    const std::vector<glm::vec3>& Points() const { return points; }
    const std::vector<float>& CenterHei() const { return centerHei; }
    const std::vector<float>& SpectrumCurr() const { return spectrum_curr; }
    const std::shared_ptr<Engine::Material>& CenterMaterialInstance() const { return centerMaterialInstance; }

    void Awake() override;
    void LateUpdate() override;
    void CreateCenter();

private:
    std::vector<float> spectrum_curr, spectrum_targ, smoothScratch;
    std::vector<glm::vec3> points;
    std::vector<float> centerHei;
    std::shared_ptr<Engine::Material> centerMaterialInstance;
};

} // namespace Korvane::LevelModules
