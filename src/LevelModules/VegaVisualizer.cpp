/*
 * Folds the live spectrum onto a row of points each frame and shows it as lines, bars and particle
 * speed. Awake must run first: it sizes the buffers and has CreateCenter build the bars as one
 * mesh. LateUpdate smooths and eases the bins, then adds them into the points' y. The lines take
 * those heights as they are, the bars take them doubled through the material, and y goes back to
 * zero for the next frame.
 */
#include "LevelModules/VegaVisualizer.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "MeshUtils/MeshHelper_f.h"
#include "SoundUtils/ArrayUtils.h"
#include "SoundUtils/TrackAnalyzer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <span>

namespace Korvane::LevelModules {
using MeshUtils::MeshData_f;
using MeshUtils::MeshHelper_f;

void VegaVisualizer::Awake() {
    spectrum_curr.assign(kBins, 0.0f);
    spectrum_targ.assign(kBins, 0.0f);
    smoothScratch.assign(kBins, 0.0f);
    points.resize(std::size_t(std::max(pointsCount, 0)));
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = {float(i) * step, 0.0f, 0.0f};
    centerHei.assign(points.size(), 0.0f);
    CreateCenter();
}

void VegaVisualizer::CreateCenter() {
    MeshData_f bar = MeshHelper_f::CreateQuad();
    // Shifted before the scaling, so the half-unit offset grows with centerScale.
    MeshHelper_f::Translate(bar, {-0.5f, 0.0f, -0.5f});
    MeshHelper_f::Scale(bar, centerScale);
    MeshHelper_f::Rotate(bar, glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
    std::vector<MeshData_f> bars;
    for (int i = 0; i < pointsCount; ++i) {
        MeshData_f copy = bar;
        MeshHelper_f::Translate(copy, {float(i) * step, 0.0f, 0.0f});
        for (glm::vec4& c : *copy.colors) c.r = float(i); // the shader's index into the heights
        bars.push_back(std::move(copy));
    }
    std::vector<int> indexes;
    std::shared_ptr<Engine::Mesh> mesh = MeshHelper_f::Combine(bars, indexes).ToMesh();
    mesh->SetName("VegaVisualizerCenter");
    // Around the row of bars, as long as the row in every direction: the shader stretches the bars.
    const float size = step * float(pointsCount);
    // With 64 points and a step of 1 the box is centred at x = 31.5 and is 64 across.
    mesh->SetBounds(Engine::Bounds::FromCenterSize({step * float(pointsCount - 1) / 2.0f, 0.0f, 0.0f}, glm::vec3(size)));
    for (const auto& mf : {centerMF0, centerMF1})
        if (Engine::MeshFilter* filter = mf.get()) filter->mesh = mesh;
    if (!centerMaterial) return;
    // A copy of its own keeps the heights written each frame out of centerMaterial; both renderers
    // share it, so one write serves both.
    centerMaterialInstance = std::make_shared<Engine::Material>(*centerMaterial);
    for (const auto& mr : {centerMR0, centerMR1})
        if (Engine::MeshRenderer* renderer = mr.get()) renderer->SetSharedMaterial(centerMaterialInstance);
    if (Effects::SpectrumColorReaction* reaction = spectrumReaction.get()) {
        reaction->useTargetMaterial = true;
        reaction->SetTargetMaterial(centerMaterialInstance);
    }
}

void VegaVisualizer::LateUpdate() {
    if (Engine::Transform* followed = target.get()) {
        glm::vec3 p = followed->position() + glm::vec3(0.0f, 0.0f, offset);
        // Height is dropped, so the visualizer stays at y = 0 while the target climbs or dips.
        p.y = 0.0f;
        transform().SetPosition(p);
    }
    SoundUtils::SpectrumFlow* flow = spectrumFlow.get();
    if (!flow || points.empty()) return;

    const std::size_t n = std::min<std::size_t>(kBins, flow->spectrum_norm.size());
    std::copy_n(flow->spectrum_norm.begin(), n, spectrum_targ.begin());
    // A spectrum shorter than kBins leaves old values at the end, which must not be eased in
    // again.
    std::fill(spectrum_targ.begin() + std::ptrdiff_t(n), spectrum_targ.end(), 0.0f);
    SoundUtils::ArrayUtils::GaussSmooth(spectrum_targ, kSmoothIterations, smoothScratch);
    const float factor = std::clamp(smooth * float(Engine::Time::deltaTime()), 0.0f, 1.0f);
    // Scales the sum of a point's bins to roughly their average: 64 points give 1/8, for about 8
    // bins each.
    const float share = float(pointsCount) / float(kBins);
    for (int i = 0; i < kBins; ++i) {
        const float v = spectrum_targ[std::size_t(i)];
        // Averaging with the windowed value softens the window: a weight of 0.08 still leaves 0.54
        // of the bin, before coeff.
        spectrum_targ[std::size_t(i)] = coeff * (v + v * SoundUtils::TrackAnalyzer::GetWindow_Hamming(i, 1.0f / 511.0f)) / 2.0f;
        float& curr = spectrum_curr[std::size_t(i)];
        curr = curr + (spectrum_targ[std::size_t(i)] - curr) * factor;
        // With 64 points the last bin, 511, lands on point 61, so points 62 and 63 stay flat.
        const auto point = std::size_t(float(i) / float(kBins) * float(pointsCount - 2));
        points[std::min(point, points.size() - 1)].y += share * curr;
    }
    for (const auto& line : {lineRenderer0, lineRenderer1, lineRenderer2, lineRenderer3})
        if (Engine::LineRenderer* renderer = line.get()) renderer->SetPositions(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        centerHei[i] = 2.0f * points[i].y;
        // The loop above adds onto y, so without this reset the row would grow frame after frame.
        points[i].y = 0.0f;
    }
    static const int spectrumId = Engine::PropertyToID("_Spectrum_512");
    // One height per point, not per bin, matching the index stored in each bar's red channel.
    if (centerMaterialInstance) centerMaterialInstance->parameters().SetFloatArray(spectrumId, centerHei);
    if (Engine::ParticleSystem* p = particles0.get()) p->startSpeed = flow->spectrum_sum * particlesCoeff;
    if (Engine::ParticleSystem* p = particles1.get()) p->startSpeed = -flow->spectrum_sum * particlesCoeff;
}

} // namespace Korvane::LevelModules
