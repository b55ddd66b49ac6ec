#pragma once

namespace Korvane::UI::Modules::SplineCarModules {

// A steering control: the sideways offset it asks the car for, in the car's sideways units.
class ISlideInput {
public:
    virtual ~ISlideInput() = default;
    virtual float CurrSlideOffset() const = 0;
};

} // namespace Korvane::UI::Modules::SplineCarModules
