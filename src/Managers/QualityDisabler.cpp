/*
 * Shows its object first and then hides it again if the current quality is listed, so leaving a
 * listed level brings it back.
 */
#include "Managers/QualityDisabler.h"

#include "Engine/Core/GameObject.h"

#include <algorithm>

namespace Korvane {

void QualityDisabler::OnQualityChange() {
    gameObject().SetActive(true);
    const auto& current = Managers::QualityManager::CurrQuality();
    if (std::find(targetQuality.begin(), targetQuality.end(), current) != targetQuality.end())
        gameObject().SetActive(false);
}

} // namespace Korvane
