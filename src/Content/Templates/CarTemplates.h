#pragma once
#include <string>

namespace Korvane::Content {

struct CarDesign;

// "Car_" + the design's codename: one template per car design.
std::string CarTemplateName(const CarDesign& design);

} // namespace Korvane::Content
