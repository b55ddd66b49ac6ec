/*
 * Projects a world point through the camera to canvas units, then moves the object's rectangle
 * there. On failure the rectangle is left as it was and the caller gets false.
 */
#include "Engine/UI/WorldAnchor.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

std::optional<glm::vec2> WorldAnchor::CanvasPoint(const Camera& cam, glm::vec3 world, glm::vec2 canvasSize) {
    const glm::vec3 v = cam.WorldToViewportPoint(world);
    if (v.z < cam.nearClipPlane) return std::nullopt;
    // Viewport (0.25, 0.75) on a 1920 by 1080 canvas gives (480, 270). Points beyond the canvas's
    // sides are still returned.
    return glm::vec2(v.x, 1.0f - v.y) * canvasSize; // viewport y runs up, the interface's down
}

bool WorldAnchor::Apply(const Canvas& canvas) {
    const Camera* cam = camera ? camera.get() : Camera::main();
    RectTransform* rt = GetComponent<RectTransform>();
    if (!cam || !rt) return false;
    const glm::vec3 world = (target ? target->position() : worldPoint) + worldOffset;
    const auto point = CanvasPoint(*cam, world, canvas.rect().size);
    if (!point) return false;
    // With both anchors at the parent's top-left, anchoredPosition is the pivot's distance from
    // that corner, so the parent's own position is subtracted from the canvas point.
    rt->anchorMin = rt->anchorMax = glm::vec2(0.0f);
    rt->anchoredPosition = *point - rt->parentRect().position + screenOffset;
    return true;
}

} // namespace Engine
