/*
 * Sketches the two arks as half rings around the origin, with the bright bands and the finer rings
 * in separate meshes so that each can have its own material and motion. Angles run from 0 to pi,
 * which puts both feet on y = 0.
 */
#include "Content/Levels/Horizon/HorizonSceneryMeshes.h"

#include "Content/Meshes/SceneryShapes.h"

#include <glm/gtc/constants.hpp>

namespace Korvane::Content {
namespace {

constexpr int kPoints = 96;
constexpr int kDashes = 22;

void HalfRing(MeshSketch& sketch, float radius, float width) {
    SceneryShapes::AddRingArc(sketch, radius, 0.0f, glm::pi<float>(), kPoints, width, false);
}

} // namespace

HorizonSceneryMeshes::Ark HorizonSceneryMeshes::SingleArk() {
    MeshSketch core, rings;
    HalfRing(core, kArkRadius, 4.5f);
    HalfRing(rings, kArkRadius + 5.0f, 1.2f);
    // Each dash fills the stretch from 0.2 to 0.7 of its sector, so dashes and gaps are equally
    // long. A sector is about 8.2 degrees, and the first dash runs from about 1.6 to 5.7.
    const float sector = glm::pi<float>() / float(kDashes);
    for (int i = 0; i < kDashes; ++i)
        SceneryShapes::AddRingArc(rings, kArkRadius + 10.0f, sector * (float(i) + 0.2f), sector * (float(i) + 0.7f), 3, 1.0f, false);
    return {core.Build(), rings.Build()};
}

HorizonSceneryMeshes::Ark HorizonSceneryMeshes::NestedArk() {
    MeshSketch core, rings;
    HalfRing(core, kArkRadius, 3.0f);
    HalfRing(core, kArkRadius + 9.0f, 2.2f);
    // Radii 57, 66.5 and 75.5 alternate with the bands at 62 and 71, the middle ring lying exactly
    // halfway between them.
    for (float r : {kArkRadius - 5.0f, kArkRadius + 4.5f, kArkRadius + 13.5f}) HalfRing(rings, r, 1.0f);
    return {core.Build(), rings.Build()};
}

} // namespace Korvane::Content
