// The DistantLands theme's form for the level kit.
#include "Content/Levels/DistantLands/DistantLandsSceneryTemplates.h"
#include "Content/Levels/DistantLands/DistantLandsTrack.h"
#include "Content/Levels/LevelKit.h"
#include "Content/Registration.h"
#include "LevelModules/DistantLandsContentCreator.h"
#include "Logic/DistantLandsLevelLogic.h"

namespace Korvane::Content {

// Hands the kit the theme's parts mostly as functions: look, strips and scenery are named here,
// not called, so registering the theme builds none of them. Only the name and the preview are
// plain values.
void RegisterDistantLandsLevel() {
    RegisterLevelTheme<Logic::DistantLandsLevelLogic, LevelModules::DistantLandsContentCreator>({
        .name = "DistantLands",
        .registerTemplates = [] {
            // The form has one slot for templates, so track segments and scenery are registered
            // together.
            RegisterDistantLandsSegmentTemplates();
            RegisterDistantLandsSceneryTemplates();
        },
        .look = BuildDistantLandsLook,
        .strips = BuildDistantLandsTrack,
        .scenery = SetDistantLandsScenery,
        .preview = kDistantLandsPreview,
    });
}

} // namespace Korvane::Content
