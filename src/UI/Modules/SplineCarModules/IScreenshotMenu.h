#pragma once

namespace Korvane::UI::Modules::SplineCarModules {

// The screenshot mode the pause menu opens.
class IScreenshotMenu {
public:
    virtual ~IScreenshotMenu() = default;
    virtual void OpenMenu() = 0;
};

} // namespace Korvane::UI::Modules::SplineCarModules
