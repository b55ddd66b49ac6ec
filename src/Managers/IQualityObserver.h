#pragma once

namespace Korvane::Managers {

// Told after every change of the quality level.
class IQualityObserver {
public:
    virtual ~IQualityObserver() = default;
    virtual void OnQualityChange() = 0;
};

} // namespace Korvane::Managers
