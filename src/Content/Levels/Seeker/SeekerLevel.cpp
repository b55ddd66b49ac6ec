// The Seeker theme's form for the level kit.
#include "Content/Levels/LevelKit.h"
#include "Content/Levels/Seeker/SeekerSceneryTemplates.h"
#include "Content/Levels/Seeker/SeekerTrack.h"
#include "Content/Registration.h"
#include "CoordinatesAnchor/HardFollowCoords.h"
#include "Engine/Core/Templates.h"
#include "LevelModules/SeekerContentCreator.h"
#include "Logic/SeekerLevelLogic.h"
#include "SoundUtils/ISpectrumObserver.h"

namespace Korvane::Content {
namespace {

// The companion flies along the level's own track; the far band of light keeps ahead of it.
void WireSeeker(Logic::SeekerLevelLogic& logic, LevelScene& scene) {
    Engine::GameObject* companion = Engine::Templates::Instantiate(kSeekerCompanionTemplate);
    // This relies on BuildCompanion putting a Seeker on the template's root.
    auto* seeker = companion->GetComponent<LevelModules::Seeker>();
    // The Seeker keeps the addresses of the scene's player and builder, so both must outlive the
    // companion.
    seeker->audioPlayer = &scene.player;
    seeker->pointsCreator = &scene.builder;
    // The template's reactions know no scene, so they can be connected only once the companion has
    // been instantiated.
    SoundUtils::ISpectrumObserver::ConnectAll(*companion, scene.spectrum);
    logic.seeker = seeker;

    Engine::GameObject* horizon = Engine::Templates::Instantiate(kSeekerHorizonTemplate);
    // The follower is added here and not in the template because its target is this level's
    // companion, which must therefore be created first.
    auto& follower = horizon->AddComponent<HardFollowCoords>();
    follower.coordsGo = horizon->GetComponent<CoordinatesAnchor::CoordsTr>();
    follower.target = seeker->coordsTr;
    // The band's centre line lies 350 above its own root (half of 700), so lowering the root by
    // 120 leaves it 230 above the companion's coordinates.
    follower.offset = {0, -120, 1350};
    SoundUtils::ISpectrumObserver::ConnectAll(*horizon, scene.spectrum);
    logic.gradient = &follower;
}

} // namespace

void RegisterSeekerLevel() {
    RegisterLevelTheme<Logic::SeekerLevelLogic, LevelModules::SeekerContentCreator>({
        .name = "Seeker",
        .registerTemplates = [] {
            RegisterSeekerSegmentTemplates();
            RegisterSeekerSceneryTemplates();
        },
        .look = BuildSeekerLook,
        .strips = BuildSeekerTrack,
        .scenery = SetSeekerScenery,
        .wireLogic = WireSeeker,
        .preview = kSeekerPreview,
    });
}

} // namespace Korvane::Content
