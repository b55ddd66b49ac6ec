#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContents/LevelContentObj.h"

namespace Korvane::Characters {
class SplineRacer;
}

namespace Korvane::LevelModules::LevelContents {

// A collectible: scored by the judge. A hit leaves a burst on the car and hides the crystal until
// its planned destruction.
class Crystal : public LevelContentObj {
public:
    static constexpr double kBurstLifetime = 3.0;

    // Set by the template or scene that builds it.
    Engine::TemplateRef effect_prefab; // a particle burst
    float spectrumCoeff = 1;           // burst speed per unit of the car's spectrum loudness

    void DestroyCrystal(Characters::SplineRacer* character);
};

} // namespace Korvane::LevelModules::LevelContents
