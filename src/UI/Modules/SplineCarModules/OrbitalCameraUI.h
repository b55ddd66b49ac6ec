#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
struct PointerEventData;
}
namespace UIUtils {
class DragPanel;
}

namespace Korvane::UI::Modules::SplineCarModules {

class Cinematic;
class SplineCarUIModule;

// The cinematic mode's camera control: one finger (or the mouse) drags the rig around the car, two
// fingers (or the wheel) pinch the camera closer or farther.
class OrbitalCameraUI : public Engine::Component {
public:
    std::weak_ptr<Cinematic> CinematicState; // set by the phase on entry
    Engine::Ref<SplineCarUIModule> Module;
    Engine::Ref<UIUtils::DragPanel> DragPanel;

    static constexpr float kWheelPinch = 0.1f; // a wheel notch as a pinch across this part of the screen

    float CurrCamDist() const { return currCamDist; }

    void OnPointerDown(Engine::PointerEventData& data);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Zoom(float change);

    glm::vec2 smoothDelta{0.0f};
    glm::vec3 smoothDeltaCurr{0.0f};
    float lastPointerDistance = 0.0f;
    float currCamDist = 0.0f;
    int subscription_ = 0;
};

} // namespace Korvane::UI::Modules::SplineCarModules
