// The Reborn theme's form for the level kit.
#include "Content/Levels/Reborn/RebornLook.h"
#include "Content/Levels/Reborn/RebornScenery.h"
#include "Content/Levels/LevelKit.h"
#include "Content/Registration.h"
#include "LevelModules/RebornContentCreator.h"
#include "Logic/RebornLevelLogic.h"

namespace Korvane::Content {

// The name also yields the scene name Level_Reborn and the state template LevelState_Reborn, and
// registration throws if it is not a known level theme. Segment and scenery templates are
// registered at once, before that check.
void RegisterRebornLevel() {
    RegisterLevelTheme<Logic::RebornLevelLogic, LevelModules::RebornContentCreator>({
        .name = "Reborn",
        .registerTemplates = [] {
            RebornLook::RegisterSegmentTemplates();
            RebornScenery::RegisterTemplates();
        },
        .look = RebornLook::BuildLook,
        .strips = RebornLook::BuildTrack,
        .scenery = RebornScenery::SetScenery,
        .preview = RebornLook::kPreview,
    });
}

} // namespace Korvane::Content
