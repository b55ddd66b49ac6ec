#pragma once
#include "Engine/Core/Component.h"

namespace Korvane::UI {

// The base of the in-level interface modules a factory creates.
class UIModuleBase : public Engine::Component {};

} // namespace Korvane::UI
