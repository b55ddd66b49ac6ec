// The Retro theme's form for the level kit.
#include "Content/Levels/LevelKit.h"
#include "Content/Levels/Retro/RetroSceneryTemplates.h"
#include "Content/Levels/Retro/RetroTrack.h"
#include "Content/Registration.h"
#include "LevelModules/RetroContentCreator.h"
#include "Logic/RetroLevelLogic.h"

namespace Korvane::Content {

// Ties the logic and creator types to the theme's set-up functions, which are passed on here, not
// called. The lambda joins two registrations because the form has one slot for them; its fields
// must keep their declared order.
void RegisterRetroLevel() {
    RegisterLevelTheme<Logic::RetroLevelLogic, LevelModules::RetroContentCreator>({
        .name = "Retro",
        .registerTemplates = [] {
            RegisterRetroSegmentTemplates();
            RegisterRetroSceneryTemplates();
        },
        .look = BuildRetroLook,
        .strips = BuildRetroTrack,
        .scenery = SetRetroScenery,
    });
}

} // namespace Korvane::Content
