/*
 * Holds the references that a piece of track needs for its mesh, placement and colour reaction.
 */
#include "LevelModules/TrackSegment.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "SoundUtils/SpectrumFlow.h"

namespace Korvane::LevelModules {

TrackSegment::TrackSegment() = default;
TrackSegment::~TrackSegment() = default;

CoordinatesAnchor::CoordsTr* TrackSegment::CoordsGoComponent() const { return coordsGoComponent.get(); }

SoundUtils::SpectrumFlow* TrackSegment::SpectrumFlowComponent() const { return spectrumFlow_.get(); }
void TrackSegment::SetSpectrumFlowComponent(SoundUtils::SpectrumFlow* flow) { spectrumFlow_ = flow; }

// The flow has to be set before this runs: a later SetSpectrumFlowComponent changes the stored
// reference but does not reach the reaction.
void TrackSegment::Start() {
    if (Effects::SpectrumColorReaction* reaction = spectrumColorReaction.get())
        reaction->SetSpectrumFlowMonoBeh(spectrumFlow_);
}

} // namespace Korvane::LevelModules
