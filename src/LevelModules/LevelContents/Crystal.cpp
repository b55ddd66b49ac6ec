/*
 * Answers a hit on a crystal with a particle burst on the car, then moves the crystal out of
 * sight. The burst is an object of its own with its own timer, so the crystal's later destruction
 * does not cut it short.
 */
#include "LevelModules/LevelContents/Crystal.h"

#include "Characters/SplineRacer.h"
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/ParticleSystem.h"
#include "LevelModules/DestroyTimer.h"
#include "LevelModules/TrackContentDetector.h"
#include "SoundUtils/SpectrumFlow.h"

namespace Korvane::LevelModules::LevelContents {

void Crystal::DestroyCrystal(Characters::SplineRacer* character) {
    if (character && effect_prefab) {
        if (Engine::GameObject* effect = effect_prefab.Instantiate()) {
            SoundUtils::SpectrumFlow* spectrum = character->SpectrumFlowComponent();
            // The loudness is read once, at the hit: a sum of 2 with a coefficient of 1.5 gives a
            // speed multiplier of 3.
            if (auto* particles = effect->GetComponent<Engine::ParticleSystem>(); particles && spectrum)
                particles->startSpeedMultiplier = spectrum->spectrum_sum * spectrumCoeff;
            if (auto* colour = effect->GetComponentInChildren<Effects::SpectrumColorReaction>(true); colour && spectrum)
                colour->SetSpectrumFlowMonoBeh(spectrum);
            // The burst starts where the car's detector touched the crystal and rides along with the car.
            Engine::Transform& car = character->transform();
            const TrackContentDetector* detector = character->ContentDetector();
            const Engine::Transform& from = detector ? detector->transform() : car;
            // The world position is set before parenting, so the burst starts at the detector and
            // not at the car's origin.
            effect->transform().SetPositionAndRotation(from.position(), from.rotation());
            effect->transform().SetParent(&car, true);
            effect->AddComponent<DestroyTimer>().lifetime = kBurstLifetime;
        }
    }
    // Runs even without a character or effect.
    HideOutOfSight();
}

} // namespace Korvane::LevelModules::LevelContents
