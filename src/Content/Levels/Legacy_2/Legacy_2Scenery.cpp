/*
 * Builds the Legacy_2 scenery: an arch over the road with pylons at its feet, and spinning
 * polyhedra with glowing edges. The mesh functions produce geometry only; the template builders
 * turn it into shared meshes, pair them with the theme's materials and add the music reactions.
 * Register the templates before the content creator uses the names that SetScenery gives it.
 */
#include "Content/Levels/Legacy_2/Legacy_2Scenery.h"

#include "Content/Levels/Legacy_2/Legacy_2Look.h"
#include "Content/Meshes/LowPolyMesh.h"
#include "Content/Templates/TemplateParts.h"
#include "Effects/SpectrumScaleReaction.h"
#include "Effects/SpectrumTransformReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Mesh.h"
#include "LevelModules/Legacy_2ContentCreator.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>

namespace Korvane::Content {
namespace {

using MeshPtr = std::shared_ptr<Engine::Mesh>;
using Solid = SceneryShapes::Solid;

// The ring and the pylons both use this angle, so the pylons follow the arc's ends when it
// changes.
constexpr float kArcOverhang = 0.2f; // radians past the horizontal at each foot
constexpr float kHedronSize = 9.0f;

// Every triangle of corners whose three sides are all the solid's shortest edge: the faces of a
// regular solid made of triangles.
Solid TriangleSolid(std::vector<glm::vec3> corners) {
    // Finds the faces from distances alone, so a solid needs just its corners. For the octahedron
    // the shortest distance is 1.414 and opposite corners are 2 apart, so of 20 possible triples
    // the 8 without an opposite pair remain. Corners must be distinct: a duplicate makes the
    // shortest edge 0, and then no pair passes the test.
    Solid s;
    float edge = 1e9f;
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (std::size_t j = i + 1; j < corners.size(); ++j) edge = std::min(edge, glm::distance(corners[i], corners[j]));
    // The one percent margin absorbs rounding between edges that are equal in theory, and stays
    // far below the next larger distance of the solids used here.
    auto isEdge = [&](std::size_t a, std::size_t b) { return glm::distance(corners[a], corners[b]) < edge * 1.01f; };
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (std::size_t j = i + 1; j < corners.size(); ++j)
            for (std::size_t k = j + 1; k < corners.size(); ++k)
                if (isEdge(i, j) && isEdge(j, k) && isEdge(i, k)) s.faces.push_back({int(i), int(j), int(k)});
    // Moved only after the search, because isEdge reads `corners` by reference.
    s.corners = std::move(corners);
    return s;
}

Solid Octahedron() {
    return TriangleSolid({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}});
}

Solid Icosahedron() {
    // The golden ratio, about 1.618. The loops place the 12 corners (0, ±1, ±g) and their cyclic
    // shifts, whose nearest neighbours are 2 apart and next nearest 3.24, which TriangleSolid
    // turns into 20 faces.
    const float g = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> c;
    for (float a : {-1.0f, 1.0f})
        for (float b : {-g, g}) {
            c.emplace_back(0, a, b);
            c.emplace_back(a, b, 0);
            c.emplace_back(b, 0, a);
        }
    return TriangleSolid(c);
}

struct HedronMeshes {
    MeshPtr body, edges;
};

const HedronMeshes& HedronMeshesOf(int variant) {
    // Both kinds are built on the first request and kept, so later hedra only pick one. `variant`
    // must be 0 or 1, as the array access is not checked.
    static const std::array<HedronMeshes, 2> meshes = [] {
        std::array<HedronMeshes, 2> out;
        for (int v = 0; v < 2; ++v) {
            const auto solid = Legacy_2Scenery::Hedron(v);
            out[std::size_t(v)] = {TemplateParts::ToMesh(solid.body, "Legacy_2_HedronBody"),
                                   TemplateParts::ToMesh(solid.edges, "Legacy_2_HedronEdges")};
        }
        return out;
    }();
    return meshes[std::size_t(variant)];
}

void BuildArk(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root);
    auto& ring = TemplateParts::MeshChild(root, "Ring", TemplateParts::SharedMesh<Legacy_2Scenery::ArkRing>("Legacy_2_ArkRing"), Legacy_2Look::Mint());
    TemplateParts::Glow(ring, {0.25f, 1.4f, 0.85f}, {1.4f, 4.2f, 2.8f}, 10.0f);
    // Only the ring scales, within its own plane; the inner ring and the pylons are siblings and
    // keep their size.
    auto& breathe = ring.AddComponent<Effects::SpectrumScaleReaction>();
    breathe.axis = {1, 1, 0};
    breathe.coeff = 0.05f;
    breathe.smooth = 8.0f;
    auto& inner = TemplateParts::MeshChild(root, "Inner", TemplateParts::SharedMesh<Legacy_2Scenery::ArkInnerRing>("Legacy_2_ArkInner"),
                                           Legacy_2Look::White());
    TemplateParts::Glow(inner, {0.8f, 1.0f, 1.0f}, {3.0f, 3.6f, 3.6f}, 14.0f);
    TemplateParts::MeshChild(root, "Pylons", TemplateParts::SharedMesh<Legacy_2Scenery::ArkPylons>("Legacy_2_ArkPylons"), Legacy_2Look::Teal());
}

// A polyhedron of a random kind and size, spinning with the music about a tilted axis.
void BuildHedra(Engine::GameObject& root) {
    TemplateParts::SceneryRoot(root, Legacy_2Scenery::kHedraClearance);
    // Scale and spin go on this extra object, leaving the root's transform free for placement, and
    // body and edges turn as one. With corners at radius 9, the random scale gives radii from 5.4
    // to 13.5.
    auto& spinner = Engine::GameObject::Create("Spinner");
    spinner.transform().SetParent(&root.transform(), false);
    spinner.transform().SetLocalScale(glm::vec3(Engine::Random::Range(0.6f, 1.5f)));
    // Relies on the integer Range leaving out its upper bound, since there are just meshes 0 and
    // 1.
    const HedronMeshes& meshes = HedronMeshesOf(Engine::Random::Range(0, 2));
    TemplateParts::MeshChild(spinner, "Body", meshes.body, Legacy_2Look::Teal());
    auto& edges = TemplateParts::MeshChild(spinner, "Edges", meshes.edges, Legacy_2Look::White());
    TemplateParts::Glow(edges, {0.35f, 1.3f, 1.0f}, {2.6f, 3.8f, 3.4f}, 8.0f);
    auto& spin = spinner.AddComponent<Effects::SpectrumTransformReaction>();
    spin.axis = {0.35f, 1.0f, 0.2f};
    spin.coeff = 90.0f;
    spin.randRotationDirection = true;
    spin.smooth = 0.2f;
}

} // namespace

MeshUtils::MeshData_f Legacy_2Scenery::ArkRing() {
    MeshSketch sketch;
    // A half circle extended by 0.2 radians at each end, about 203 degrees in all, so its feet end
    // below the centre's height.
    SceneryShapes::AddRingArc(sketch, kArkRadius, -kArcOverhang, glm::pi<float>() + kArcOverhang, 64, 2.4f, false);
    return sketch.Build();
}

MeshUtils::MeshData_f Legacy_2Scenery::ArkInnerRing() {
    MeshSketch sketch;
    SceneryShapes::AddRingArc(sketch, kArkRadius - 4.0f, 0.0f, glm::pi<float>(), 48, 0.6f, false);
    return sketch.Build();
}

MeshUtils::MeshData_f Legacy_2Scenery::ArkPylons() {
    LowPolyMesh mesh;
    // The height of the arc's ends. For a radius of 100 this is about -19.9, with the feet at x =
    // ±98.0.
    const float footY = -kArkRadius * std::sin(kArcOverhang);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * kArkRadius * std::cos(kArcOverhang);
        // The box is lowered by the same 14 that sets its y extent, so the two numbers belong
        // together.
        mesh.Box({x, footY - 14.0f, 0.0f}, {3.5f, 14.0f, 3.5f});
    }
    return mesh.ToMeshData();
}

SceneryShapes::SolidMeshes Legacy_2Scenery::Hedron(int variant) {
    Solid solid = variant == 0 ? Octahedron() : Icosahedron();
    // The two corner sets start at different radii, 1 and about 1.9; normalizing first gives both
    // kinds the same size.
    for (glm::vec3& c : solid.corners) c = glm::normalize(c) * kHedronSize;
    return SceneryShapes::BuildSolid(solid, 0.7f);
}

void Legacy_2Scenery::RegisterTemplates() {
    Engine::Templates::Register(kArkTemplate, BuildArk);
    Engine::Templates::Register(kHedraTemplate, BuildHedra);
}

void Legacy_2Scenery::SetScenery(LevelModules::Legacy_2ContentCreator& creator) {
    creator.ark0_prefab = {kArkTemplate};
    creator.hedra_prefab = {kHedraTemplate};
    creator.hedraMaxRadius = kHedraMaxRadius;
}

} // namespace Korvane::Content
