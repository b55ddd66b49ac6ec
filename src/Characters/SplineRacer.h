#pragma once
#include "Characters/CharacterBase.h"
#include "Engine/Core/Ref.h"

namespace CoordinatesAnchor {
class CoordsTr;
}
namespace Engine {
class Transform;
}
namespace Korvane::LevelModules {
class ISplineBuilder;
class LevelContentManager;
class TrackContentDetector;
} // namespace Korvane::LevelModules
namespace Korvane::Effects {
class DisplaceEffect;
}
namespace Korvane::LevelModules::LevelContents {
class LevelContentObj;
}
namespace SoundUtils {
class AudioPlayer;
class SpectrumFlow;
} // namespace SoundUtils

namespace Korvane::Characters {

// A character that rides the level's spline in step with the music. The level logic creates it,
// sets its references and the slide range, then calls Init in the same frame.
class SplineRacer : public CharacterBase {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<CoordinatesAnchor::CoordsTr> coordsGoComponent;
    // The child that holds the visible car: the part that slides and tilts.
    Engine::Ref<Engine::Transform> modelContainer;
    // Sweeps the car's path for content; it sits inside the body, so a slide changes what it touches.
    Engine::Ref<LevelModules::TrackContentDetector> contentDetector;
    // The body's blow and dissolve effect.
    Engine::Ref<Effects::DisplaceEffect> displaceEffect;
    float slideSpeed = 0.12f; // smoothing time of the sideways slide, seconds
    // Lane step and sideways range; the level logic overwrites them with its own.
    float slideLen = 14.0f;
    float slideMin = -14.0f;
    float slideMax = 14.0f;

    Engine::Ref<SoundUtils::AudioPlayer> audioPlayer;

    virtual Logic::MusicalLevelLogic* MusicalLevelLogicMonoBeh() const;
    virtual void SetMusicalLevelLogicMonoBeh(Logic::MusicalLevelLogic* logic);
    // The level's track builder; it lives in the level scene as long as the car does.
    virtual const LevelModules::ISplineBuilder* SplineBuilder() const { return splineBuilder_; }
    virtual void SetSplineBuilder(const LevelModules::ISplineBuilder* builder) { splineBuilder_ = builder; }
    virtual CoordinatesAnchor::CoordsTr* CoordsGoComponent() const;
    virtual LevelModules::LevelContentManager* ContentManager() const;
    // Also the detector's register.
    virtual void SetContentManager(LevelModules::LevelContentManager* manager);
    virtual LevelModules::TrackContentDetector* ContentDetector() const;
    virtual void SetContentDetector(LevelModules::TrackContentDetector* detector);
    virtual SoundUtils::SpectrumFlow* SpectrumFlowComponent() const;
    virtual void SetSpectrumFlowComponent(SoundUtils::SpectrumFlow* spectrum);
    virtual Effects::DisplaceEffect* DisplaceEffectObj() const;

    // Also points the detector at the car's coordinate component, so it sweeps the car's path, and
    // hears its detections (before the judge, who subscribes later).
    virtual void Init(Logic::MusicalLevelLogic* musicalLevelLogic, const LevelModules::ISplineBuilder* splineBuilder,
                      SoundUtils::AudioPlayer* player);
    // The steering's target offset; a plain racer has no body to slide.
    virtual void SetSlideOffset(float /*offset*/) {}
    // A pillar (that exact kind) blows the body's triangles out; anything else is the judge's.
    virtual void OnDetect(LevelModules::LevelContents::LevelContentObj& obj);

private:
    Engine::Ref<Logic::MusicalLevelLogic> musicalLevelLogic_;
    const LevelModules::ISplineBuilder* splineBuilder_ = nullptr;
    Engine::Ref<SoundUtils::SpectrumFlow> spectrumFlow_;
    Engine::Ref<LevelModules::LevelContentManager> _contentManager;
};

} // namespace Korvane::Characters
