#pragma once
#include "CoordinatesAnchor/CoordsSystem.h"
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "SoundUtils/SpectrumFlow.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Korvane::LevelModules {

// Concentric arcs around the camera whose bands the shader raises with the spectrum: each arc's
// radius picks its bins. The levels jump half-way to a new peak and fall at dampSpeed per second.
class Waveflow : public Engine::Component {
public:
    static constexpr float kNeverCulled = 1e10f;

    // Set by the template or scene that builds it.
    int arcsCount = 20;
    int arcDens = 64;
    float arcTrisHei = 1.0f;
    glm::vec3 offset{0.0f};
    float radius_min = 240.0f, radius_max = 1050.0f, radius_max_offsetted = 1400.0f;
    float fillingAngle = 200.0f; // degrees
    float dampSpeed = 15.0f;
    float multiplier = 1.0f;
    Engine::Ref<SoundUtils::SpectrumFlow> spectrumFlow;
    Engine::Ref<Effects::SpectrumColorReaction> spectrumColorReaction;
    Engine::Ref<Engine::Camera> cam;

    const std::shared_ptr<CoordinatesAnchor::CoordsSystem>& Coords() const { return coords_; }
    void SetCoords(std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords) { coords_ = std::move(coords); }
    const std::vector<float>& Radiuses() const { return radiuses; }
    const std::vector<float>& Spectrum() const { return spectrum; }

    void Awake() override;
    void Start() override { CreateMeshes(); }
    void Update() override;

    void CreateMeshes();
    // The share of a bin at x (0..1 along the spectrum) that reaches the arcs: the bass is tamed.
    static float BassDamp(float x);

private:
    void DampSpectrum(const std::vector<float>& incoming, float dt);

    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords_;
    std::vector<float> radiuses;
    std::vector<float> spectrum;
    Engine::Ref<Engine::MeshRenderer> mr;
};

} // namespace Korvane::LevelModules
