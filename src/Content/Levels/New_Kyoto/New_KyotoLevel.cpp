// The New_Kyoto theme's form for the level kit.
#include "Content/Levels/LevelKit.h"
#include "Content/Levels/New_Kyoto/New_KyotoSceneryTemplates.h"
#include "Content/Levels/New_Kyoto/New_KyotoTrack.h"
#include "Content/Registration.h"
#include "LevelModules/New_KyotoContentCreator.h"
#include "Logic/New_KyotoLevelLogic.h"

namespace Korvane::Content {

// The template registration runs during this call, while look, strips and scenery are only stored
// and run each time the scene is built. The wireLogic and extras steps stay empty, and the kit
// skips empty ones.
void RegisterNew_KyotoLevel() {
    RegisterLevelTheme<Logic::New_KyotoLevelLogic, LevelModules::New_KyotoContentCreator>({
        .name = "New_Kyoto",
        .registerTemplates = [] {
            RegisterNew_KyotoSegmentTemplates();
            RegisterNew_KyotoSceneryTemplates();
        },
        .look = BuildNew_KyotoLook,
        .strips = BuildNew_KyotoTrack,
        .scenery = SetNew_KyotoScenery,
        .preview = kNew_KyotoPreview,
    });
}

} // namespace Korvane::Content
