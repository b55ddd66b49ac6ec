/*
 * Scalers that rewrite a horizontal size each frame from the vertical one and a camera's aspect,
 * so the height is the value to set. A height of 100 at aspect 1.5 with coefficient 1 gives a
 * width of 150.
 */
#include "UIUtils/AspectScalers.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/RectTransform.h"

namespace {

void FitWidth(Engine::Component& self, const Engine::Camera& cam, float aspectCoeff) {
    if (auto* rect = self.GetComponent<Engine::RectTransform>()) {
        const float height = rect->rect().height();
        rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, height * cam.aspect() * aspectCoeff);
    }
}

} // namespace

void TrAspectScaler::Update() {
    const Engine::Camera* c = cam.get();
    if (!c) return;
    Engine::Transform& t = transform();
    glm::vec3 scale = t.localScale();
    scale.x = scale.y * c->aspect() * aspectCoeff;
    t.SetLocalScale(scale);
}

namespace UIUtils {

void RectAspectScaler::Update() {
    if (const Engine::Camera* c = cam.get()) FitWidth(*this, *c, aspectCoeff);
}

void CanvasAspectScaler::Update() {
    if (const Engine::Camera* c = cam.get()) {
        FitWidth(*this, *c, aspectCoeff);
        return;
    }
    // Reached only while no camera is held, so the width is first set on a later Update.
    cam = Engine::Camera::main();
}

} // namespace UIUtils
