#pragma once
#include "Engine/Core/Component.h"

namespace Korvane::Logic {

// Marks the one root object of an additively loaded scene that the states look for.
class SceneEntryPoint final : public Engine::Component {};

} // namespace Korvane::Logic
