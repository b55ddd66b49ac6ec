#pragma once
#include <glm/glm.hpp>

#include <memory>

namespace Engine {

class Material;

// Scene-wide look: fog, ambient and the one directional light, the sky. Level scenes set it up.
struct RenderSettings {
    static inline bool fog = false;
    static inline glm::vec4 fogColor{0.0f, 0.0f, 0.0f, 1.0f};
    static inline float fogStartDistance = 100.0f;
    static inline float fogEndDistance = 1000.0f;
    static inline glm::vec4 ambientLight{0.2f, 0.2f, 0.25f, 1.0f};
    static inline glm::vec3 lightDirection{0.3f, -1.0f, 0.4f}; // the way the light travels
    static inline glm::vec4 lightColor{1.0f, 1.0f, 1.0f, 1.0f};
    static inline std::shared_ptr<Material> skybox;

    static void Reset();
    // What fogged shaders read as _FogParams: start, end, 1 / (end - start) (a shader then needs no
    // division per pixel), on (0/1).
    static glm::vec4 FogParameters(float start, float end, bool on);
};

} // namespace Engine
