#pragma once
#include "Content/Levels/LevelKit.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Material;
} // namespace Engine

namespace Korvane::Content {

// One strip of a theme's track: the profile its mesh creator sweeps along the track and the material
// of its segments.
struct StripProfile {
    // The edge colour (or the one named) follows the music: calm in silence, loud on a drop.
    struct EdgeGlow {
        glm::vec3 calm, loud;
        float lerpSpeed;
        const char* colorName = "_EdgeColor"; // or the colour of a strip drawn without edges
    };
    using MaterialFor = std::function<std::shared_ptr<Engine::Material>(bool plain)>; // plain: low qualities

    std::string name;
    std::vector<glm::vec2> contour; // x right, y up
    std::vector<float> uv_x;
    MaterialFor material;
    std::optional<EdgeGlow> edgeGlow;
    // What each segment carries beyond its mesh (particle streams, ...), added to every template.
    std::function<void(Engine::GameObject& segment)> extras;
};

// A flat glowing ribbon facing up at (x, y), `width` wide.
StripProfile RailStrip(std::string name, float x, float y, float width, StripProfile::MaterialFor material);

// Segment templates of every strip and quality ("<theme>_Seg_<strip>_<quality>").
void RegisterStripTemplates(const std::string& theme, const std::vector<StripProfile>& strips);
// The strip objects of the level scene in the given order, each a segment creator with its profile's
// mesh creator below.
std::vector<LevelStrip> BuildStrips(const std::string& theme, const std::vector<StripProfile>& strips);

} // namespace Korvane::Content
