#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace Engine {
class Camera;
class Material;
} // namespace Engine

namespace Korvane::Content {

// A theme's sky and light: the skybox, the fog the far track sinks into, the one light and the bloom.
struct ThemeLook {
    std::shared_ptr<Engine::Material> sky;
    glm::vec4 fogColor{0, 0, 0, 1}; // the sky's horizon, so the far track fades into it
    float fogStartDistance = 120.0f;
    float fogEndDistance = 1500.0f;
    glm::vec4 ambientLight{0.1f, 0.1f, 0.1f, 1};
    glm::vec3 lightDirection{-0.35f, -1.0f, 0.45f};
    glm::vec4 lightColor{0.5f, 0.5f, 0.5f, 1};
    float bloomIntensity = 2.0f; // the high bloom setting
    float bloomThreshold = 1.0f;
};

// Applies the look to the render settings and builds the scene's camera with its bloom (at the
// player's strength and quality) and the blur (disabled: something enables it for the frames it
// should show in).
Engine::Camera& BuildThemeLook(const ThemeLook& look);

} // namespace Korvane::Content
