#pragma once
#include "LevelModules/FreeSplineGeometry.h"
#include "LevelModules/OffsettedSplineGeometry.h"
#include "Logic/LevelTrackValues.h"

#include <memory>

namespace Engine {
class Component;
class GameObject;
} // namespace Engine

namespace Korvane::Content {

// The builder values the level scenes give their track builders (the component defaults leave
// biScale at zero, which builds no track).
void ApplyLevelSettings(LevelModules::FreeSplineGeometry& builder, const Logic::StepScale& stepScale = {});
void ApplyLevelSettings(LevelModules::OffsettedSplineGeometry& builder);

// A theme's track builder (the kind and step scale of its values) with the level values: as a scene
// component, or on its own (`korvane track`, the track preview).
Engine::Component& AddTrackBuilder(Engine::GameObject& go, const Logic::LevelTrackValues& values);
std::unique_ptr<LevelModules::ISplineBuilder> MakeTrackBuilder(const Logic::LevelTrackValues& values);

} // namespace Korvane::Content
