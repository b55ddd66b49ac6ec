// The Station theme's form for the level kit.
#include "Content/Levels/LevelKit.h"
#include "Content/Levels/Station/StationSceneryTemplates.h"
#include "Content/Levels/Station/StationTrack.h"
#include "Content/Registration.h"
#include "LevelModules/StationContentCreator.h"
#include "Logic/StationLevelLogic.h"

namespace Korvane::Content {

// The look, strips and scenery entries are handed over as functions and not run here; only the
// preview is a ready value. Segment templates are registered under the names that the creators
// from BuildStationTrack later refer to.
void RegisterStationLevel() {
    RegisterLevelTheme<Logic::StationLevelLogic, LevelModules::StationContentCreator>({
        .name = "Station",
        .registerTemplates = [] {
            RegisterStationSegmentTemplates();
            RegisterStationSceneryTemplates();
        },
        .look = BuildStationLook,
        .strips = BuildStationTrack,
        .scenery = SetStationScenery,
        .preview = kStationPreview,
    });
}

} // namespace Korvane::Content
