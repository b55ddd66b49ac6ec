#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Camera;
}

// Keeps an object's local x scale at its y scale × the camera's aspect (width ÷ height) × aspectCoeff.
class TrAspectScaler : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> cam;
    float aspectCoeff = 1.0f;

    void Update() override;
};

namespace UIUtils {

// Keeps a rectangle's width at its height × the camera's aspect × aspectCoeff.
class RectAspectScaler : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> cam;
    float aspectCoeff = 1.0f;

    void Update() override;
};

// As RectAspectScaler; without a camera set it takes the canvas's (our screen-space canvases show
// the main camera's view) from the next frame on.
class CanvasAspectScaler : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> cam;
    float aspectCoeff = 1.0f;

    void Update() override;
};

} // namespace UIUtils
