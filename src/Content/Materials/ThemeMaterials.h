#pragma once
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Korvane::Content {

// Builders of the materials every theme is made of. Each theme's material is made once, on first use,
// and shared by every renderer that draws it.
struct ThemeMaterials {
    using MaterialPtr = std::shared_ptr<Engine::Material>;

    // The material made under `name`, or the one made before under it.
    static MaterialPtr Cached(const std::string& name, const std::function<MaterialPtr()>& make);

    // A new material of the named shader, for the themes' own shaders.
    static MaterialPtr Make(const char* shader, const std::string& name);

    struct TrackColors {
        glm::vec4 base, edge, grid;
        float edgeWidth;       // in u, at each side
        float gridLinesU, gridLinesV;
        float glossiness;
    };
    // The track shader: a surface, emissive edges and a grid; `plain` drops the grid.
    static MaterialPtr Track(const std::string& name, const TrackColors& colors, bool plain);
    // The glow shader: emissive, brightest along the middle of a strip.
    static MaterialPtr Glow(const std::string& name, glm::vec4 color);
    // The particle shader: soft glowing sprites.
    static MaterialPtr Particles(const std::string& name, glm::vec4 color);
    // The lit standard shader: a solid with a faint emission.
    static MaterialPtr Solid(const std::string& name, glm::vec4 color, glm::vec4 emission, float glossiness);

    struct SkyColors {
        glm::vec4 horizon, zenith, nebula;
        glm::vec4 nebulaAxis; // xyz: normal of the band's plane
        float starDensity, starBrightness;
    };
    static MaterialPtr Sky(const std::string& name, const SkyColors& colors);

    // A new material of the named shader, for the themes' own shaders.
    static MaterialPtr Of(const char* shader, const std::string& name);
    // Fog of the material's own, for scenery beyond the scene's fog: a far skyline fades over its own
    // distances instead of vanishing, and is drawn out to that fog's end.
    static void OwnFog(Engine::Material& m, float start, float end);
};

} // namespace Korvane::Content
