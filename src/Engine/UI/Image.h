#pragma once
#include "Engine/UI/Widget.h"

#include <memory>

namespace Engine {

class Texture;

// A texture (or, without one, a flat panel in `color`) filling its rectangle.
class Image : public Widget {
public:
    std::shared_ptr<Texture> texture;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f}; // x, y, width, height in texture space (y up)
    PanelStyle style;

protected:
    void OnDraw(const DrawContext& ctx) override;
};

} // namespace Engine
