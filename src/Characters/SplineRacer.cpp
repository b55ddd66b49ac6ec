/*
 * Holds the references a riding character works with and joins its detector to them. Init stores
 * the level logic, the spline and the player, points the detector at the car's coordinates and
 * subscribes to it; from then on a detection reaches OnDetect, where a pillar sets off the body's
 * effect.
 */
#include "Characters/SplineRacer.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/DisplaceEffect.h"
#include "LevelModules/LevelContents/Pillar.h"
#include "LevelModules/LevelContentManager.h"
#include "LevelModules/TrackContentDetector.h"
#include "Logic/MusicalLevelLogic.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/SpectrumFlow.h"

#include <typeinfo>

namespace Korvane::Characters {

Logic::MusicalLevelLogic* SplineRacer::MusicalLevelLogicMonoBeh() const { return musicalLevelLogic_.get(); }

void SplineRacer::SetMusicalLevelLogicMonoBeh(Logic::MusicalLevelLogic* logic) { musicalLevelLogic_ = logic; }

CoordinatesAnchor::CoordsTr* SplineRacer::CoordsGoComponent() const { return coordsGoComponent.get(); }

LevelModules::LevelContentManager* SplineRacer::ContentManager() const { return _contentManager.get(); }

// The manager is passed on only to a detector that is already set. SetContentDetector does not
// pass it on later, so the detector has to be assigned first.
void SplineRacer::SetContentManager(LevelModules::LevelContentManager* manager) {
    _contentManager = manager;
    if (LevelModules::TrackContentDetector* detector = ContentDetector()) detector->SetContentManager(manager);
}

LevelModules::TrackContentDetector* SplineRacer::ContentDetector() const { return contentDetector.get(); }

void SplineRacer::SetContentDetector(LevelModules::TrackContentDetector* detector) { contentDetector = detector; }

SoundUtils::SpectrumFlow* SplineRacer::SpectrumFlowComponent() const { return spectrumFlow_.get(); }

void SplineRacer::SetSpectrumFlowComponent(SoundUtils::SpectrumFlow* spectrum) { spectrumFlow_ = spectrum; }

Effects::DisplaceEffect* SplineRacer::DisplaceEffectObj() const { return displaceEffect.get(); }

void SplineRacer::OnDetect(LevelModules::LevelContents::LevelContentObj& obj) {
    // Compares the object's exact runtime type, so a class derived from Pillar is passed over too,
    // where a dynamic_cast would accept it.
    if (typeid(obj) != typeid(LevelModules::LevelContents::Pillar)) return;
    if (Effects::DisplaceEffect* effect = DisplaceEffectObj()) effect->Blow();
}

// Meant to run once per racer: each call subscribes another handler, and a pillar would then be
// handled more than once.
void SplineRacer::Init(Logic::MusicalLevelLogic* musicalLevelLogic, const LevelModules::ISplineBuilder* splineBuilder,
                       SoundUtils::AudioPlayer* player) {
    SetMusicalLevelLogicMonoBeh(musicalLevelLogic);
    SetSplineBuilder(splineBuilder);
    if (LevelModules::TrackContentDetector* detector = ContentDetector()) {
        // Read once here, so the coordinate component has to be set before Init; a later change
        // would not reach the detector.
        detector->coordsTr = CoordsGoComponent();
        // The handler captures a Ref and tests it on each call, so a detection that comes after
        // the racer is gone can be dropped.
        Engine::Ref<SplineRacer> self(this);
        detector->OnDetectEvent.Subscribe([self](LevelModules::LevelContents::LevelContentObj& obj) {
            if (SplineRacer* racer = self.get()) racer->OnDetect(obj);
        });
    }
    audioPlayer = player;
}

} // namespace Korvane::Characters
