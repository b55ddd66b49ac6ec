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
void ApplyLevelSettings(LevelModules::FreeSplineGeometry& builder);
void ApplyLevelSettings(LevelModules::OffsettedSplineGeometry& builder);

// A level's track builder of the given kind with the level values: as a scene component, or on its own
// (`korvane track`, the track preview).
Engine::Component& AddTrackBuilder(Engine::GameObject& go, Logic::SplineKind kind);
std::unique_ptr<LevelModules::ISplineBuilder> MakeTrackBuilder(Logic::SplineKind kind);

} // namespace Korvane::Content
