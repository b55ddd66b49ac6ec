/*
 * Eases a widget's colour towards the one `state` picks. The widget's own colour is the running
 * value, so a change made elsewhere becomes the new starting point.
 */
#include "UIUtils/ImageColorSetter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Widget.h"

#include <algorithm>

namespace UIUtils {

void ImageColorSetter::Awake() {
    if (!image) image = GetComponent<Engine::Widget>();
}

void ImageColorSetter::OnEnable() {
    if (toMinNowOnEnable) ToMinNow();
}

void ImageColorSetter::SetNow(glm::vec4 color) {
    targCol = color;
    if (Engine::Widget* w = image.get()) w->color = color;
}

void ImageColorSetter::ToMinNow() { SetNow(min); }

void ImageColorSetter::ToMaxNow() { SetNow(max); }

void ImageColorSetter::Update() {
    targCol = state ? max : min;
    Engine::Widget* w = image.get();
    if (!w) return;
    // Capped at 1: at speed 8, a frame of 0.125 s or longer lands on the target.
    const float f = std::clamp(lerpSpeed * static_cast<float>(Engine::Time::deltaTime()), 0.0f, 1.0f);
    w->color += (targCol - w->color) * f;
}

} // namespace UIUtils
