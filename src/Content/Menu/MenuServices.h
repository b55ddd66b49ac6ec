#pragma once

namespace Engine {
class GameObject;
}

namespace Korvane::Content {

// The menu's service corner on the menu canvas: the coin counter, the achievements button and
// panel, free coins and the community link (where they exist), the daily gift's note, the rate-us
// and the personalised-adverts dialogs.
void BuildMenuServices(Engine::GameObject& canvas);

} // namespace Korvane::Content
