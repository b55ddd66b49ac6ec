#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Transform;
class WorldAnchor;
} // namespace Engine
class TransformScaler;

namespace Korvane::UI {

// A label floating beside the car on the podium, with an arrow pointing at the part it colours.
// The label stands where the camera sees `AnchorTarget`; the arrow is a glowing bar in the scene
// from there to `ArrowTarget`.
class ColoredPartLabel : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> AnchorTarget;
    Engine::Ref<Engine::Transform> ArrowTarget;
    // Set by the template or scene that builds it.
    Engine::Ref<Engine::Transform> arrow; // a bar one unit long along its +z
    Engine::Ref<TransformScaler> scaler;
    Engine::Ref<Engine::WorldAnchor> anchor;

    void Show();
    void Hide();
    bool IsShown() const { return shown_; }

    void LateUpdate() override;

private:
    bool shown_ = false;
};

} // namespace Korvane::UI
