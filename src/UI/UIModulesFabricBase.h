#pragma once
#include "Engine/Core/Component.h"
#include "UI/UIModuleBase.h"

#include <any>
#include <span>

namespace Korvane::UI {

// Creates the interface module that fits a model (the spawned car); nothing when none fits.
class UIModulesFabricBase : public Engine::Component {
public:
    virtual UIModuleBase* CreateModule(Engine::Component* model, std::span<const std::any> args) = 0;
};

} // namespace Korvane::UI
