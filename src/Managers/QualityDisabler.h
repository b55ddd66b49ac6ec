#pragma once
#include "Engine/Core/Component.h"
#include "Managers/IQualityObserver.h"
#include "Managers/QualityManager.h"

#include <string>
#include <vector>

namespace Korvane {

// Hides its object while the quality is one of `targetQuality`.
class QualityDisabler : public Engine::Component, public Managers::IQualityObserver {
public:
    std::vector<std::string> targetQuality; // set by its template

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnQualityChange() override;

private:
    Managers::QualityManager::ObserverNode node;
};

} // namespace Korvane
