/*
 * Lets a terrain piece sink and vanish once the observer has passed it, and does nothing while the
 * piece has no coordinate system.
 */
#include "LevelModules/LevelContents/Ground.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"

namespace Korvane::LevelModules::LevelContents {

void Ground::Update() {
    CoordinatesAnchor::CoordsTr* coordsTr = CoordsGoComponent();
    const CoordinatesAnchor::CoordsSystem* coords = coordsTr ? coordsTr->Coords().get() : nullptr;
    if (!coords) return;
    if (!isOutro) {
        const Engine::Transform* observer = coords->Observer.get();
        // Compares world z: with a threshold of 100, a piece at 149 starts sinking once the
        // observer is beyond 249.
        if (observer && observer->position().z - transform().position().z > threshold) {
            Engine::Destroy(gameObject(), kOutroSeconds);
            // Keeps the destruction from being requested again on later frames.
            isOutro = true;
        }
    }
    if (isOutro) {
        MathUtils::Vector3d pos = coordsTr->PosInCoords();
        pos.y -= static_cast<double>(outroLerpSpeed) * Engine::Time::deltaTime();
        coordsTr->SetPosInCoords(pos);
    }
}

} // namespace Korvane::LevelModules::LevelContents
