#include "LevelModules/TrackSegment.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"

namespace Korvane::LevelModules {

CoordinatesAnchor::CoordsTr* TrackSegment::CoordsGoComponent() const { return coordsGoComponent.get(); }

} // namespace Korvane::LevelModules
