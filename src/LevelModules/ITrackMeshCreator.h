#pragma once
#include "MathUtils/Vector3d.h"

#include <memory>
#include <span>

namespace Engine {
class Mesh;
}

namespace Korvane::LevelModules {

// Makes the renderable mesh of a run of track samples (a segment).
class ITrackMeshCreator {
public:
    virtual ~ITrackMeshCreator() = default;
    virtual std::shared_ptr<Engine::Mesh> CreateMesh(std::span<const MathUtils::Vector3d> points,
                                                     std::span<const MathUtils::Vector3d> normals,
                                                     std::span<const MathUtils::Vector3d> tangents, int startIndex,
                                                     int endIndex, bool calculateBounds, bool calculateNormals) = 0;
};

} // namespace Korvane::LevelModules
