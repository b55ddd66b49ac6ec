#include "Characters/SplineRacer.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Logic/MusicalLevelLogic.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/SpectrumFlow.h"

namespace Korvane::Characters {

Logic::MusicalLevelLogic* SplineRacer::MusicalLevelLogicMonoBeh() const { return musicalLevelLogic_.get(); }

void SplineRacer::SetMusicalLevelLogicMonoBeh(Logic::MusicalLevelLogic* logic) { musicalLevelLogic_ = logic; }

CoordinatesAnchor::CoordsTr* SplineRacer::CoordsGoComponent() const { return coordsGoComponent.get(); }

SoundUtils::SpectrumFlow* SplineRacer::SpectrumFlowComponent() const { return spectrumFlow_.get(); }

void SplineRacer::SetSpectrumFlowComponent(SoundUtils::SpectrumFlow* spectrum) { spectrumFlow_ = spectrum; }

void SplineRacer::Init(Logic::MusicalLevelLogic* musicalLevelLogic, const LevelModules::ISplineBuilder* splineBuilder,
                       SoundUtils::AudioPlayer* player) {
    SetMusicalLevelLogicMonoBeh(musicalLevelLogic);
    SetSplineBuilder(splineBuilder);
    audioPlayer = player;
}

} // namespace Korvane::Characters
