#pragma once
#include "Engine/Core/Component.h"
#include "Engine/UI/UIRect.h"

#include <glm/glm.hpp>

struct ImDrawList;

namespace Engine {

class CanvasDrawPass;

// What a widget draws with: its rectangle and clip in screen pixels, the opacity of its canvas groups
// and the canvas scale (reference units to pixels).
struct DrawContext {
    ImDrawList* drawList = nullptr;
    UIRect rect;
    UIRect clip;
    float alpha = 1.0f;
    float scale = 1.0f;
    CanvasDrawPass* pass = nullptr;
};

// Rounded, bordered panel look shared by images and controls (sizes in reference units).
struct PanelStyle {
    glm::vec4 borderColor{0.0f};
    float borderWidth = 0.0f;
    float cornerRadius = 0.0f;
};

// A drawable interface element on an object with a RectTransform. The canvas calls Render in
// hierarchy order; pointers hit the last-drawn raycast target under them.
class Widget : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    void Render(const DrawContext& ctx);
    // Drawn after every canvas (drop-down lists); requested with CanvasDrawPass::RequestOverlay.
    virtual void DrawOverlay(const DrawContext& /*ctx*/) {}
    // Children are clipped to this rectangle (scroll areas).
    virtual bool clipsChildren() const { return false; }

    // As drawn last frame.
    const UIRect& screenRect() const { return screenRect_; }
    float canvasScale() const { return canvasScale_; }

    static unsigned PackColor(glm::vec4 color, float alpha);

protected:
    virtual void OnDraw(const DrawContext& ctx) = 0;
    static void DrawPanel(const DrawContext& ctx, const UIRect& rect, glm::vec4 fill, const PanelStyle& style);

private:
    UIRect screenRect_;
    float canvasScale_ = 1.0f;
};

} // namespace Engine
