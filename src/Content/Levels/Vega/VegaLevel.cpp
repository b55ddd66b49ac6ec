// The Vega theme's form for the level kit.
#include "Content/Levels/LevelKit.h"
#include "Content/Levels/Vega/VegaSceneryTemplates.h"
#include "Content/Levels/Vega/VegaSpectrum.h"
#include "Content/Levels/Vega/VegaTrack.h"
#include "Content/Registration.h"
#include "LevelModules/VegaContentCreator.h"
#include "Logic/VegaLevelLogic.h"

namespace Korvane::Content {

// One callback registers both template sets, the strip segments and the scenery, because the theme
// description has a single slot for templates.
void RegisterVegaLevel() {
    // The look, strip, scenery and extras builders are passed as functions without being called
    // here; only `preview` is plain data.
    RegisterLevelTheme<Logic::VegaLevelLogic, LevelModules::VegaContentCreator>({
        .name = "Vega",
        .registerTemplates = [] {
            RegisterVegaSegmentTemplates();
            RegisterVegaSceneryTemplates();
        },
        .look = BuildVegaLook,
        .strips = BuildVegaTrack,
        .scenery = SetVegaScenery,
        .extras = BuildVegaSpectrum,
        .preview = kVegaPreview,
    });
}

} // namespace Korvane::Content
