#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace CoordinatesAnchor {
class CoordsTr;
}
namespace Korvane::Effects {
class SpectrumColorReaction;
}
namespace SoundUtils {
class SpectrumFlow;
}
namespace Engine {
class MeshFilter;
class MeshRenderer;
} // namespace Engine

namespace Korvane::LevelModules {

// One mesh piece of the track, placed in the level's coordinate system (on each segment template).
class TrackSegment : public Engine::Component {
public:
    TrackSegment();
    ~TrackSegment() override;

    Engine::Ref<Engine::MeshFilter> mf;
    Engine::Ref<Engine::MeshRenderer> mr;
    Engine::Ref<Effects::SpectrumColorReaction> spectrumColorReaction; // optional
    Engine::Ref<CoordinatesAnchor::CoordsTr> coordsGoComponent;

    virtual CoordinatesAnchor::CoordsTr* CoordsGoComponent() const;
    SoundUtils::SpectrumFlow* SpectrumFlowComponent() const;
    void SetSpectrumFlowComponent(SoundUtils::SpectrumFlow* flow);

    // Hands the live spectrum to the colour reaction, if there is one.
    void Start() override;

private:
    Engine::Ref<SoundUtils::SpectrumFlow> spectrumFlow_;
};

} // namespace Korvane::LevelModules
