/*
 * Components that copy a value from another UI element each frame, so changes to the source carry
 * over without a notification. Each does nothing while its source or its own target component is
 * missing.
 */
#include "UIUtils/TextFitters.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace UIUtils {

void TextAlphaGrab::Update() {
    const Engine::Image* image = source.get();
    if (!image) return;
    if (auto* text = GetComponent<Engine::Text>()) text->color.a = image->color.a;
}

void TextContentFitter::Update() {
    const Engine::Text* text = target.get();
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!text || !rect) return;
    rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, text->PreferredWidth() + padding);
}

} // namespace UIUtils
