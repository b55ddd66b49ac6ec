#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "LevelModules/ITrackMeshCreator.h"
#include "LevelModules/TrackMeshGeometry.h"

#include <vector>

namespace Korvane::LevelModules {

// A track strip's profile on a scene object, sweeping it into engine meshes.
class TrackMeshCreator : public Engine::Component, public ITrackMeshCreator, public TrackMeshGeometry {
public:
    // Marker objects whose local x and y define the profile, in order; when set they replace the
    // stored contour on creation.
    std::vector<Engine::Ref<Engine::Transform>> contourGizmo;

    void Awake() override;
    std::shared_ptr<Engine::Mesh> CreateMesh(std::span<const MathUtils::Vector3d> points,
                                             std::span<const MathUtils::Vector3d> normals,
                                             std::span<const MathUtils::Vector3d> tangents, int startIndex,
                                             int endIndex, bool calculateBounds, bool calculateNormals) override;
};

} // namespace Korvane::LevelModules
