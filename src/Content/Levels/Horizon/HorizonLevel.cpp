// The Horizon theme's form for the level kit.
#include "Content/Levels/Horizon/HorizonSceneryTemplates.h"
#include "Content/Levels/Horizon/HorizonTrack.h"
#include "Content/Levels/LevelKit.h"
#include "Content/Registration.h"
#include "LevelModules/HorizonContentCreator.h"
#include "Logic/HorizonLevelLogic.h"

namespace Korvane::Content {

// Ties the Horizon logic and content creator types to the theme's builders. The builders are
// passed as functions, not called here.
void RegisterHorizonLevel() {
    RegisterLevelTheme<Logic::HorizonLevelLogic, LevelModules::HorizonContentCreator>({
        .name = "Horizon",
        .registerTemplates = [] {
            // Segments and arks are registered together, since the track and the content creator
            // refer to both by template name.
            RegisterHorizonSegmentTemplates();
            RegisterHorizonSceneryTemplates();
        },
        .look = BuildHorizonLook,
        .strips = BuildHorizonTrack,
        .scenery = SetHorizonScenery,
        .preview = kHorizonPreview,
    });
}

} // namespace Korvane::Content
