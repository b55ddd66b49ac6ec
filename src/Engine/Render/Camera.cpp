/*
 * Keeps a list of enabled cameras and derives each one's matrices and screen positions from its
 * transform and lens fields. Pixel size comes from the target texture or else the screen, and
 * feeds the aspect ratio, the projection and the point conversions. The list holds plain pointers,
 * so OnDisable has to remove a camera before it goes away.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/RenderTexture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {
namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::OnEnable() {
    auto& all = Registry();
    all.push_back(this);
    // Equal depths keep the order in which they were enabled. A depth changed later moves the
    // camera only at the next sort, when some camera is enabled.
    std::stable_sort(all.begin(), all.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

void Camera::OnDisable() { std::erase(Registry(), this); }

// Compares depths afresh instead of taking the front, since the list may have been sorted before a
// depth changed.
Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Registry())
        if (!best || c->depth < best->depth) best = c;
    return best;
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : RenderTexture::screenWidth(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : RenderTexture::screenHeight(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Scale is left out, so a scaled parent does not stretch the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // Only a w near zero is replaced. A negative w, for a point behind the camera, stays and
    // mirrors x and y, so callers should check z first.
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

} // namespace Engine
