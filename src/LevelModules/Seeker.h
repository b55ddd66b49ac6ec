#pragma once
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "SoundUtils/AudioPlayer.h"

namespace Korvane::LevelModules {

class ISplineBuilder;

// The Seeker theme's companion: flies ahead of the car along the track, `offset_sec` ahead of the
// music, easing halfway towards its place on the spline every frame; its two containers roll with
// its sideways position.
class Seeker : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<SoundUtils::AudioPlayer> audioPlayer;
    Engine::Ref<Engine::Component> pointsCreator; // the scene's spline builder
    Engine::Ref<CoordinatesAnchor::CoordsTr> coordsTr; // given the level's coordinates by the level logic
    float offset_sec = 1;
    Engine::Ref<Engine::Transform> s_contrainer, l_contrainer;
    float s_containerRotCoeff = 0, l_containerRotCoeff = 0;

    // Resolves pointsCreator (std::bad_cast when it is no spline builder).
    void Awake() override;
    // Nothing until the track is built and the music has a length.
    void Update() override;

private:
    const ISplineBuilder* spline_ = nullptr;
};

} // namespace Korvane::LevelModules
