/*
 * Builds the gold and violet tunnel pieces as meshes and registers them as templates. Each piece
 * pairs a gold mesh with a lattice laid out from the same radii or arch path, so the two line up.
 * The template callbacks fetch the meshes and add them as glowing children, and the creator is
 * given the template names with their lengths.
 */
#include "Content/Levels/Celestial/CelestialScenery.h"

#include "Content/Levels/Celestial/CelestialLook.h"
#include "Content/Meshes/SceneryShapes.h"
#include "Content/Templates/TemplateParts.h"
#include "Effects/SpectrumScaleReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Mesh.h"
#include "LevelModules/CelestialContentCreator.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <vector>

namespace Korvane::Content {
namespace {

using MeshPtr = std::shared_ptr<Engine::Mesh>;

constexpr float kRingRadius = 40.0f; // around the road (±16) and the lines (±25)
constexpr float kOuterRingRadius = 44.0f;
// Rings at 0, 30 and 60 fill the 90-long hall, so a piece that follows starts one spacing after
// the last ring.
constexpr float kRingSpacing = 30.0f;
constexpr int kLatticeLines = 16;
// Spacing times count has to equal kLatticeArchesLength, 4 * 35 = 140, to keep the rhythm from
// piece to piece.
constexpr float kArchSpacing = 35.0f;
constexpr int kArchCount = 4;
constexpr float kArchHalfWidth = 32.0f;
constexpr float kArchFoot = -10.0f;
constexpr float kArchShoulder = 20.0f;

// A pointed arch from the left foot over the apex to the right foot, at depth z.
std::vector<glm::vec3> ArchPath(float z) {
    // Each side is an arc centred beyond the other side's shoulder, so the two meet in a point.
    const float centreX = 0.4f * kArchHalfWidth;
    // centreX is 0.4 * 32 = 12.8 and the radius 44.8, so angle pi lands on the shoulder at x -32.
    // The arc ends where x is 0, at acos(-12.8 / 44.8), about 107 degrees, which puts the apex
    // near y 63.
    const float radius = kArchHalfWidth + centreX;
    const float apexAngle = std::acos(-centreX / radius);
    std::vector<glm::vec3> left{{-kArchHalfWidth, kArchFoot, z}};
    constexpr int kSteps = 18;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = glm::pi<float>() + (apexAngle - glm::pi<float>()) * float(i) / float(kSteps);
        left.emplace_back(centreX + radius * std::cos(a), kArchShoulder + radius * std::sin(a), z);
    }
    std::vector<glm::vec3> path = left;
    // Starts one past the apex so that it isn't doubled: 20 points on the left and 19 mirrored
    // ones make 39.
    for (auto it = left.rbegin() + 1; it != left.rend(); ++it) path.emplace_back(-it->x, it->y, z);
    return path;
}

// Gold that swells slowly with the music: a calm glow, brighter and a little wider on a drop.
void CalmGold(Engine::GameObject& go) {
    TemplateParts::Glow(go, {1.2f, 0.85f, 0.28f}, {3.4f, 2.5f, 0.9f}, 3.0f);
    auto& breathe = go.AddComponent<Effects::SpectrumScaleReaction>();
    // Scales x and y only, so the piece keeps its length along the track.
    breathe.axis = {1, 1, 0};
    breathe.coeff = 0.03f;
    breathe.smooth = 3.0f;
}

// A piece of gold arches or rings with its pale violet lattice.
void BuildPiece(Engine::GameObject& root, const MeshPtr& gold, const MeshPtr& lattice) {
    TemplateParts::SceneryRoot(root);
    CalmGold(TemplateParts::MeshChild(root, "Gold", gold, CelestialLook::Gold()));
    auto& lines = TemplateParts::MeshChild(root, "Lattice", lattice, CelestialLook::PaleViolet());
    TemplateParts::Glow(lines, {0.35f, 0.25f, 0.75f}, {1.5f, 1.2f, 2.8f}, 3.0f);
}

} // namespace

MeshUtils::MeshData_f CelestialScenery::HallRings() {
    MeshSketch sketch;
    for (int k = 0; k < 3; ++k) {
        const float z = kRingSpacing * float(k);
        SceneryShapes::AddRingArc(sketch, kRingRadius, 0.0f, glm::two_pi<float>(), 96, 1.1f, true, z);
        SceneryShapes::AddRingArc(sketch, kOuterRingRadius, 0.0f, glm::two_pi<float>(), 96, 0.5f, true, z);
    }
    return sketch.Build();
}

MeshUtils::MeshData_f CelestialScenery::HallLattice() {
    MeshSketch sketch;
    // Midway between the two ring sizes, at 42, so the lines pass between the inner and the outer
    // rings.
    const float radius = 0.5f * (kRingRadius + kOuterRingRadius);
    for (int k = 0; k < kLatticeLines; ++k) {
        const float a = glm::two_pi<float>() * float(k) / float(kLatticeLines);
        const glm::vec3 radial(std::cos(a), std::sin(a), 0.0f);
        // Runs the full 90, past the last ring at 60, to reach the end of the piece.
        sketch.AddCrossedLine(radial * radius, radial * radius + glm::vec3(0, 0, float(kRingHallLength)), radial, 0.3f);
    }
    return sketch.Build();
}

MeshUtils::MeshData_f CelestialScenery::Arches() {
    MeshSketch sketch;
    for (int k = 0; k < kArchCount; ++k) SceneryShapes::AddCrossedPath(sketch, ArchPath(kArchSpacing * float(k)), 1.2f);
    return sketch.Build();
}

MeshUtils::MeshData_f CelestialScenery::ArchLattice() {
    MeshSketch sketch;
    constexpr std::size_t kEvery = 4;
    // Joins three pairs of arches; the stretch from 105 to 140 has no lattice.
    for (int k = 0; k + 1 < kArchCount; ++k) {
        const auto a = ArchPath(kArchSpacing * float(k)), b = ArchPath(kArchSpacing * float(k + 1));
        // With 39 points, i goes 4, 8 and on to 32, giving eight crosses per gap. The first joins
        // a[0] to b[8] and a[8] to b[0]; the next starts four points on, so they overlap. Arch
        // paths have equal point counts, which keeps the indices into b valid.
        for (std::size_t i = kEvery; i + kEvery < a.size(); i += kEvery) {
            const glm::vec3 side = glm::normalize(glm::vec3(a[i].x, a[i].y - kArchShoulder, 0.0f));
            sketch.AddCrossedLine(a[i - kEvery], b[i + kEvery], side, 0.3f);
            sketch.AddCrossedLine(a[i + kEvery], b[i - kEvery], side, 0.3f);
        }
    }
    return sketch.Build();
}

void CelestialScenery::RegisterTemplates() {
    Engine::Templates::Register(kRingHallTemplate, [](Engine::GameObject& root) {
        BuildPiece(root, TemplateParts::SharedMesh<HallRings>("Celestial_HallRings"),
                   TemplateParts::SharedMesh<HallLattice>("Celestial_HallLattice"));
    });
    Engine::Templates::Register(kLatticeArchesTemplate, [](Engine::GameObject& root) {
        BuildPiece(root, TemplateParts::SharedMesh<Arches>("Celestial_Arches"),
                   TemplateParts::SharedMesh<ArchLattice>("Celestial_ArchLattice"));
    });
}

void CelestialScenery::SetScenery(LevelModules::CelestialContentCreator& creator) {
    // The two lists go together by index: 90 for the ring hall, 140 for the arches.
    creator.tunnel_prefabs = {{kRingHallTemplate}, {kLatticeArchesTemplate}};
    creator.TunnelLengths = {kRingHallLength, kLatticeArchesLength};
}

} // namespace Korvane::Content
