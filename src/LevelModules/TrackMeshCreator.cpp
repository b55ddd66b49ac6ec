/*
 * Turns the swept profile data into an engine mesh, after Awake has optionally rebuilt the profile
 * from marker objects in the scene.
 */
#include "LevelModules/TrackMeshCreator.h"

#include "Engine/Render/Mesh.h"

namespace Korvane::LevelModules {

void TrackMeshCreator::Awake() {
    if (contourGizmo.empty()) return;
    contour.clear();
    // Markers that no longer resolve are skipped. uv_x is not rebuilt here, so it must already
    // hold a value for each resulting profile point.
    for (const auto& marker : contourGizmo)
        if (const Engine::Transform* t = marker.get()) contour.emplace_back(t->localPosition().x, t->localPosition().y);
}

std::shared_ptr<Engine::Mesh> TrackMeshCreator::CreateMesh(std::span<const MathUtils::Vector3d> points,
                                                           std::span<const MathUtils::Vector3d> normals,
                                                           std::span<const MathUtils::Vector3d> tangents,
                                                           int startIndex, int endIndex, bool calculateBounds,
                                                           bool calculateNormals) {
    const MeshUtils::MeshData_f md = CreateMeshData(points, normals, tangents, startIndex, endIndex);
    auto mesh = std::make_shared<Engine::Mesh>("track segment");
    mesh->SetVertices(*md.vertices);
    mesh->SetUV(*md.uv);
    mesh->SetTriangles(*md.triangles);
    if (calculateBounds) mesh->RecalculateBounds();
    // The swept data carries no normals; without this step the mesh gets none from here.
    if (calculateNormals) mesh->RecalculateNormals();
    return mesh;
}

} // namespace Korvane::LevelModules
