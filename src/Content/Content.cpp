#include "Content/Content.h"

namespace Korvane::Content {

void RegisterAll() {}

} // namespace Korvane::Content
