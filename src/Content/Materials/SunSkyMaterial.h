#pragma once
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// The colours of a sky with a sun or a moon (the "sky_sun" shader).
struct SunSkyColors {
    glm::vec4 horizon, zenith, ground;
    glm::vec4 sunDirection;     // xyz: towards the disc
    float sunSize;              // angular radius, radians
    glm::vec4 sunTop, sunBottom; // the disc's colour at its top and bottom
    glm::vec4 sunGlow;          // the halo around it
    float sunStripes = 0;       // bands cut out of the lower half (0: a whole disc)
    float starDensity = 0, starBrightness = 0;
    glm::vec4 cloud{1, 1, 1, 1};
    float cloudAmount = 0; // 0: a clear sky
};

// The sky material of that name, made once.
std::shared_ptr<Engine::Material> SunSkyMaterial(const std::string& name, const SunSkyColors& colors);

} // namespace Korvane::Content
