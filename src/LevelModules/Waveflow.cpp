/*
 * Builds the arcs once as a single mesh, then moves them with the camera and feeds the damped
 * spectrum to their material. Awake finds the renderer that Update takes the material from, and
 * Start builds the mesh. The levels in spectrum carry over from frame to frame, so each update
 * depends on the one before. Without a camera Update does nothing, and the levels stand still.
 */
#include "LevelModules/Waveflow.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "MeshUtils/MeshHelper_f.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Korvane::LevelModules {
using MeshUtils::MeshData_f;
using MeshUtils::MeshHelper_f;

void Waveflow::Awake() {
    mr = GetComponent<Engine::MeshRenderer>();
    if (Engine::MeshRenderer* renderer = mr.get()) renderer->material();
    if (auto* reaction = spectrumColorReaction.get(); reaction && spectrumFlow) reaction->SetSpectrumFlowMonoBeh(spectrumFlow);
}

// Gives about 0.65 at x = 0, 0.91 at x = 0.1 and nearly 1 from x = 0.5 on.
float Waveflow::BassDamp(float x) { return 1.0f - std::pow(x + 1000.0f, -2.0f * x - 0.15f); }

void Waveflow::CreateMeshes() {
    radiuses.assign(std::size_t(std::max(arcsCount, 0)), 0.0f);
    std::vector<MeshData_f> arcs;
    for (int k = 0; k < arcsCount; ++k) {
        // Dividing by arcsCount keeps the last arc short of radius_max: the defaults space the
        // arcs 40.5 apart, from 240 to 1009.5.
        const float r = radius_min + (radius_max - radius_min) * (float(k) / float(arcsCount));
        radiuses[std::size_t(k)] = r;
        MeshData_f arc = MeshHelper_f::CreateArc_shared(r, arcTrisHei, glm::radians(fillingAngle), arcDens);
        const glm::vec3 up(0, 1, 0);
        MeshHelper_f::Rotate(arc, glm::angleAxis(glm::radians(-fillingAngle / 2.0f), up));
        // Neighbouring arcs are staggered by a quarter segment in opposite directions.
        const float stagger = (k % 2 == 0 ? 1.0f : -1.0f) * fillingAngle / float(arcDens) * 0.25f;
        // The defaults give 200 / 64 / 4, about 0.78 degrees each way, which puts neighbours half
        // a segment apart.
        MeshHelper_f::Rotate(arc, glm::angleAxis(glm::radians(stagger), up));
        arcs.push_back(std::move(arc));
    }
    std::vector<int> indexes;
    std::shared_ptr<Engine::Mesh> mesh = MeshHelper_f::Combine(arcs, indexes).ToMesh();
    mesh->SetName("Waveflow");
    mesh->SetBounds(Engine::Bounds::FromCenterSize(glm::vec3(0.0f), glm::vec3(2.0f * kNeverCulled)));
    if (auto* filter = GetComponent<Engine::MeshFilter>()) filter->mesh = std::move(mesh);
}

void Waveflow::DampSpectrum(const std::vector<float>& incoming, float dt) {
    // The first spectrum fixes the size; later extra bins are ignored, and missing ones leave
    // their levels unchanged.
    if (spectrum.empty()) spectrum.assign(incoming.size(), 0.0f);
    const float length = float(spectrum.size());
    for (std::size_t i = 0; i < spectrum.size() && i < incoming.size(); ++i) {
        const float old = spectrum[i];
        const float s = std::max(old - dampSpeed * dt, incoming[i] * BassDamp(float(i) / length) * multiplier);
        // From 0, a steady input of 10 gives 5, then 7.5. The average halves the fall as well: in
        // silence, dampSpeed 15 and a 0.02 s frame take 0.15 off a level of 1.
        spectrum[i] = (old + s) / 2.0f;
    }
}

void Waveflow::Update() {
    Engine::Camera* camera = cam.get();
    if (!camera) return;
    const Engine::Transform& camTr = camera->transform();
    glm::vec3 position = camTr.position() + offset;
    position.y = offset.y;
    transform().SetPosition(position);

    Engine::MeshRenderer* renderer = mr.get();
    Engine::Material* material = renderer ? renderer->material() : nullptr;
    static const int offsetId = Engine::PropertyToID("_Offset");
    static const int spectrumId = Engine::PropertyToID("_Spectrum_512");
    static const int radiusMinId = Engine::PropertyToID("_Radius_min");
    static const int radiusMaxId = Engine::PropertyToID("_Radius_max");
    if (material && coords_) material->parameters().SetVector(offsetId, glm::vec4(glm::vec3(coords_->Offset()), 0.0f));

    // The arcs turn with the camera in steps of half a segment, so the bands never swim.
    glm::quat rotation = transform().rotation();
    const float steps = float(arcDens) / 2.0f;
    // This rounds down the quaternion's y component, not an angle: with arcDens 64, 0.40 becomes
    // floor(12.8) / 32 = 0.375.
    rotation.y = std::floor(camTr.rotation().y * steps) / steps;
    // Replacing one component changes the quaternion's length, so it is normalized before use.
    transform().SetRotation(glm::normalize(rotation));

    // Comes before the material check, so the levels keep moving even when there is nothing to
    // draw them with.
    if (SoundUtils::SpectrumFlow* flow = spectrumFlow.get()) DampSpectrum(flow->spectrum_norm, float(Engine::Time::deltaTime()));
    if (!material) return;
    material->parameters().SetFloatArray(spectrumId, spectrum);
    material->parameters().SetFloat(radiusMinId, radius_min);
    // The shader gets this wider limit, 1400 by default, although the mesh was laid out with
    // radius_max, 1050.
    material->parameters().SetFloat(radiusMaxId, radius_max_offsetted);
}

} // namespace Korvane::LevelModules
