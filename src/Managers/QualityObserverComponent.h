#pragma once
#include "Engine/Core/Component.h"
#include "Managers/IQualityObserver.h"
#include "Managers/QualityManager.h"

namespace Korvane::Managers {

// A component told of every quality change while it lives: registered when created, told once
// when it starts, unregistered when destroyed.
class QualityObserverComponent : public Engine::Component, public IQualityObserver {
public:
    void Awake() override { node = QualityManager::AddObserver(this); }
    void Start() override { OnQualityChange(); }
    void OnDestroy() override { QualityManager::RemoveObserver(node); }

protected:
    QualityManager::ObserverNode node; // its entry in the observer list
};

} // namespace Korvane::Managers
