#pragma once

namespace Engine {
class Transform;
}

namespace Korvane::Content {

// One screen per registered level theme on the showroom's row, in the level gallery's order, the
// i-th at x = −i × spacing (the gallery's spacing): a panel in the theme's sky colour with its road running to the
// horizon in its edge light, under an accent line, until the picture of the theme's own level is
// cached and covers it; dimmed with a lock while the player does not own the theme.
void BuildLevelPreviews(Engine::Transform& row, float spacing);

} // namespace Korvane::Content
