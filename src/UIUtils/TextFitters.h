#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace UIUtils {

// The text on the same object keeps its colour but takes the opacity of `source`.
class TextAlphaGrab : public Engine::Component {
public:
    Engine::Ref<Engine::Image> source;

    void Update() override;
};

// The rectangle is as wide as `target`'s text plus `padding`; its height stays.
class TextContentFitter : public Engine::Component {
public:
    Engine::Ref<Engine::Text> target;
    float padding = 0.0f;

    void Update() override;
};

} // namespace UIUtils
