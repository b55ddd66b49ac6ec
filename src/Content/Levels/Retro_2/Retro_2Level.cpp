// The Retro_2 theme's form for the level kit: Retro's layout and scenery kinds, dressed for the night.
#include "Content/Levels/LevelKit.h"
#include "Content/Levels/Retro/RetroSceneryTemplates.h"
#include "Content/Levels/Retro/RetroTrack.h"
#include "Content/Registration.h"
#include "LevelModules/Retro_2ContentCreator.h"
#include "Logic/Retro_2LevelLogic.h"

namespace Korvane::Content {

void RegisterRetro_2Level() {
    RegisterLevelTheme<Logic::Retro_2LevelLogic, LevelModules::Retro_2ContentCreator>({
        .name = "Retro_2",
        .registerTemplates = [] {
            RegisterRetro_2SegmentTemplates();
            RegisterRetroSceneryTemplates();
        },
        .look = BuildRetro_2Look,
        .strips = BuildRetro_2Track,
        .scenery = SetRetro_2Scenery,
    });
}

} // namespace Korvane::Content
