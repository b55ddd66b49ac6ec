#include "Managers/QualityDisabler.h"

#include "Engine/Core/GameObject.h"

#include <algorithm>

namespace Korvane {

void QualityDisabler::Awake() { node = Managers::QualityManager::AddObserver(this); }

void QualityDisabler::Start() { OnQualityChange(); }

void QualityDisabler::OnDestroy() { Managers::QualityManager::RemoveObserver(node); }

void QualityDisabler::OnQualityChange() {
    gameObject().SetActive(true);
    const auto& current = Managers::QualityManager::CurrQuality();
    if (std::find(targetQuality.begin(), targetQuality.end(), current) != targetQuality.end())
        gameObject().SetActive(false);
}

} // namespace Korvane
