#pragma once
#include "LevelModules/LevelContents/LevelContentObj.h"

namespace Korvane::Characters {
class SplineRacer;
}

namespace Korvane::LevelModules::LevelContents {

// An obstacle: penalised by the judge. A hit hides it until its planned destruction.
class Pillar : public LevelContentObj {
public:
    void DestroyPillar(Characters::SplineRacer* character);
};

} // namespace Korvane::LevelModules::LevelContents
