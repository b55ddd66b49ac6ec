#pragma once
#include "Engine/Core/Templates.h"
#include "UI/UIModulesFabricBase.h"

namespace Korvane::UI {

// The level's interface factory: builds the car module from its template for a SplineCar.
class SoundGroupUIFabric_0 : public UIModulesFabricBase {
public:
    // Set by the template or scene that builds it: the module template (its root holds a SplineCarUIModule).
    Engine::TemplateRef modulePrefab;

    UIModuleBase* CreateModule(Engine::Component* model, std::span<const std::any> args = {}) override;
};

} // namespace Korvane::UI
