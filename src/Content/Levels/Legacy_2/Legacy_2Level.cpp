// The Legacy_2 theme's form for the level kit.
#include "Content/Levels/Legacy_2/Legacy_2Look.h"
#include "Content/Levels/Legacy_2/Legacy_2Scenery.h"
#include "Content/Levels/LevelKit.h"
#include "Content/Registration.h"
#include "LevelModules/Legacy_2ContentCreator.h"
#include "Logic/Legacy_2LevelLogic.h"

namespace Korvane::Content {

// Ties the theme's logic and content creator types to its look, track, scenery and preview. Those
// parts are passed on as functions or data for the kit to use, and both template registrations
// share one callback because strips and scenery each need theirs.
void RegisterLegacy_2Level() {
    RegisterLevelTheme<Logic::Legacy_2LevelLogic, LevelModules::Legacy_2ContentCreator>({
        .name = "Legacy_2",
        .registerTemplates = [] {
            Legacy_2Look::RegisterSegmentTemplates();
            Legacy_2Scenery::RegisterTemplates();
        },
        .look = Legacy_2Look::BuildLook,
        .strips = Legacy_2Look::BuildTrack,
        .scenery = Legacy_2Scenery::SetScenery,
        .preview = Legacy_2Look::kPreview,
    });
}

} // namespace Korvane::Content
