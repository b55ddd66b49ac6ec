#pragma once
#include "Managers/QualityObserverComponent.h"

#include <string>
#include <vector>

namespace Korvane {

// Hides its object while the quality is one of `targetQuality`.
class QualityDisabler : public Managers::QualityObserverComponent {
public:
    std::vector<std::string> targetQuality; // set by its template

    void OnQualityChange() override;
};

} // namespace Korvane
