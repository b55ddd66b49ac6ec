#pragma once
#include "LevelModules/LevelContents/LevelContentObj.h"

namespace Korvane::LevelModules::LevelContents {

// A terrain piece beside the track: once the observer is more than `threshold` past it, it sinks at
// `outroLerpSpeed` units per second and is destroyed 10 seconds later.
class Ground : public LevelContentObj {
public:
    static constexpr double kOutroSeconds = 10.0;

    // Set by the template or scene that builds it.
    float threshold = 100;
    float outroLerpSpeed = 10;

    bool IsOutro() const { return isOutro; }
    void Update() override;

private:
    bool isOutro = false;
};

} // namespace Korvane::LevelModules::LevelContents
