// The Fireworks theme's form for the level kit.
#include "Content/Levels/Fireworks/FireworksMaterials.h"
#include "Content/Levels/Fireworks/FireworksSceneryTemplates.h"
#include "Content/Levels/Fireworks/FireworksTrack.h"
#include "Content/Levels/LevelKit.h"
#include "Content/Registration.h"
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/GameObject.h"
#include "LevelModules/FireworksContentCreator.h"
#include "Logic/FireworksLevelLogic.h"
#include "SoundUtils/ISpectrumObserver.h"

namespace Korvane::Content {
namespace {

// The fireworks over the city flare with the music: faint in calm passages, bright on a drop.
void AddSkyBursts(LevelScene& scene) {
    // The object has no mesh of its own; it only carries the reaction, which works on a material
    // instead of a renderer beside it.
    auto& go = Engine::GameObject::Create("SkyBursts");
    auto& reaction = go.AddComponent<Effects::SpectrumColorReaction>();
    reaction.useTargetMaterial = true;
    // The flare is visible only if this is the very material the scene's sky is drawn with, not a
    // copy.
    reaction.SetTargetMaterial(FireworksMaterials::Sky());
    reaction.colorName = "_BurstColor";
    // The colour keys run from a dim grey of 0.2 to 3.0, well above white; the single alpha key
    // holds the alpha at 1 throughout.
    reaction.gradient = Engine::Gradient({{glm::vec3(0.2f), 0.0f}, {glm::vec3(3.0f), 1.0f}}, {{1.0f, 0.0f}});
    reaction.lerpSpeed = 8.0f;
    // Comes last, so the reaction is already on the object when its observers are connected to the
    // spectrum.
    SoundUtils::ISpectrumObserver::ConnectAll(go, scene.spectrum);
}

} // namespace

// Unlike the DistantLands form, this one fills `extras`, whose function receives the scene and
// with it the spectrum.
void RegisterFireworksLevel() {
    RegisterLevelTheme<Logic::FireworksLevelLogic, LevelModules::FireworksContentCreator>({
        .name = "Fireworks",
        .registerTemplates = [] {
            RegisterFireworksSegmentTemplates();
            RegisterFireworksSceneryTemplates();
        },
        .look = BuildFireworksLook,
        .strips = BuildFireworksTrack,
        .scenery = SetFireworksScenery,
        .extras = AddSkyBursts,
        .preview = kFireworksPreview,
    });
}

} // namespace Korvane::Content
