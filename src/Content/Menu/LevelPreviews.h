#pragma once

namespace Engine {
class Transform;
}

namespace Korvane::Content {

// One screen per registered level theme on the showroom's row, side by side and centred in the
// theme list's order: a panel in
// the theme's sky colour with its road running to the horizon in its edge light, under an accent line.
void BuildLevelPreviews(Engine::Transform& row, float spacing);

} // namespace Korvane::Content
