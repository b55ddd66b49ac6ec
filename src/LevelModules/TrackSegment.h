#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace CoordinatesAnchor {
class CoordsTr;
}
namespace Engine {
class MeshFilter;
class MeshRenderer;
} // namespace Engine

namespace Korvane::LevelModules {

// One mesh piece of the track, placed in the level's coordinate system (on each segment template).
class TrackSegment : public Engine::Component {
public:
    Engine::Ref<Engine::MeshFilter> mf;
    Engine::Ref<Engine::MeshRenderer> mr;
    Engine::Ref<CoordinatesAnchor::CoordsTr> coordsGoComponent;

    virtual CoordinatesAnchor::CoordsTr* CoordsGoComponent() const;
};

} // namespace Korvane::LevelModules
