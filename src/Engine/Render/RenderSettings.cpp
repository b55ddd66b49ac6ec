/*
 * Restores the static scene look to its starting values and packs fog settings into one vector.
 */
#include "Engine/Render/RenderSettings.h"

#include "Engine/Render/Material.h"

#include <algorithm>

namespace Engine {

void RenderSettings::Reset() {
    // These repeat the header's initialisers, so change both together.
    fog = false;
    fogColor = {0.0f, 0.0f, 0.0f, 1.0f};
    fogStartDistance = 100.0f;
    fogEndDistance = 1000.0f;
    ambientLight = {0.2f, 0.2f, 0.25f, 1.0f};
    lightDirection = {0.3f, -1.0f, 0.4f};
    lightColor = {1.0f, 1.0f, 1.0f, 1.0f};
    skybox.reset();
}

glm::vec4 RenderSettings::FogParameters(float start, float end, bool on) {
    // The floor keeps the third value finite when end is not beyond start: 100 and 100 give about
    // 10000.
    return {start, end, 1.0f / std::max(end - start, 1e-4f), on ? 1.0f : 0.0f};
}

} // namespace Engine
