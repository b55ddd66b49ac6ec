#pragma once
#include "LevelModules/TiledGroundContentCreator.h"

namespace Korvane::LevelModules {

// The Colorful theme's content: the beat walk's crystals and pillars, ground tiles under the whole
// track, then the end wall.
class ColorfulContentCreator : public TiledGroundContentCreator {
public:
    void PreGenerateContent() override;
};

} // namespace Korvane::LevelModules
