/*
 * Defines the cross-sections of the Seeker track once and uses that one list twice: to register
 * segment templates and to build the strip objects that refer to those templates by name. Both
 * calls must use the same theme prefix and list, or the creators would name templates that were
 * never registered. The look is set up separately.
 */
#include "Content/Levels/Seeker/SeekerTrack.h"

#include "Content/Levels/Seeker/SeekerMaterials.h"
#include "Content/Levels/ThemeLook.h"
#include "Content/Levels/ThemeStrips.h"

namespace Korvane::Content {
namespace {

const std::vector<StripProfile>& Strips() {
    // Built on the first call and kept, so list order is fixed for both users. BuildStrips returns
    // strips in this order, so moving an entry changes which strip the level logic gets at each
    // index.
    static const std::vector<StripProfile> strips = {
        // A flat road wider than the car's slide range, its rim carrying the edge light.
        {"Center",
         {{-17.0f, -0.6f}, {-16.3f, 0.2f}, {-15.8f, 0.0f}, {15.8f, 0.0f}, {16.3f, 0.2f}, {17.0f, -0.6f}},
         {0.0f, 0.03f, 0.06f, 0.94f, 0.97f, 1.0f},
         SeekerMaterials::Road,
         StripProfile::EdgeGlow{{0.3f, 1.75f, 3.0f}, {1.5f, 3.4f, 5.0f}, 10.0f}},
        RailStrip("L0", -21.0f, 0.5f, 0.6f, [](bool) { return SeekerMaterials::LineBlue(); }),
        RailStrip("L1", 21.0f, 0.5f, 0.6f, [](bool) { return SeekerMaterials::LineBlue(); }),
        RailStrip("L2", -27.0f, 3.0f, 0.5f, [](bool) { return SeekerMaterials::LineWhite(); }),
        RailStrip("L3", 27.0f, 3.0f, 0.5f, [](bool) { return SeekerMaterials::LineWhite(); }),
    };
    return strips;
}

} // namespace

void RegisterSeekerSegmentTemplates() { RegisterStripTemplates("Seeker", Strips()); }

std::vector<LevelStrip> BuildSeekerTrack() { return BuildStrips("Seeker", Strips()); }

Engine::Camera& BuildSeekerLook() {
    return BuildThemeLook({.sky = SeekerMaterials::Sky(),
                           .fogColor = {0.01f, 0.03f, 0.09f, 1},
                           .fogStartDistance = 150.0f,
                           .fogEndDistance = 1600.0f,
                           .ambientLight = {0.05f, 0.08f, 0.16f, 1},
                           .lightDirection = {0.2f, -1.0f, 0.3f},
                           .lightColor = {0.5f, 0.65f, 0.95f, 1}});
}

} // namespace Korvane::Content
