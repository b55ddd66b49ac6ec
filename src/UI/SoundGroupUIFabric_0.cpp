#include "UI/SoundGroupUIFabric_0.h"

#include "Characters/SplineCar.h"
#include "Engine/Core/GameObject.h"
#include "UI/Modules/SplineCarModules/SplineCarUIModule.h"

#include <typeinfo>

namespace Korvane::UI {

UIModuleBase* SoundGroupUIFabric_0::CreateModule(Engine::Component* model, std::span<const std::any>) {
    // The exact class only: a car type derived from SplineCar would need a module of its own.
    if (!model || typeid(*model) != typeid(Characters::SplineCar)) return nullptr;
    Engine::GameObject* root = modulePrefab.Instantiate();
    if (!root) return nullptr;
    auto* module = root->GetComponent<Modules::SplineCarModules::SplineCarUIModule>();
    if (module) module->SetSplineCarObj(static_cast<Characters::SplineCar*>(model));
    return module;
}

} // namespace Korvane::UI
