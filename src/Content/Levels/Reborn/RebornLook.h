#pragma once
#include "Content/Levels/LevelKit.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Material;
} // namespace Engine

namespace Korvane::Content {

// Reborn: a black-red dusk with embers drifting up; a charcoal road with molten orange edges and
// four lines in orange and ember red.
struct RebornLook {
    static constexpr ThemePreview kPreview{.sky = {0.2f, 0.035f, 0.015f, 1}, .edge = {3.6f, 1.1f, 0.15f, 1}, .accent = {2.4f, 0.22f, 0.06f, 1}};

    static std::shared_ptr<Engine::Material> Molten(); // orange glow: edges, seams
    static std::shared_ptr<Engine::Material> Ember();  // deep ember red glow
    static std::shared_ptr<Engine::Material> Charcoal(); // the ribs' burnt stone
    static std::shared_ptr<Engine::Material> Embers();   // the drifting sparks

    static void RegisterSegmentTemplates();
    // Centre road, then lines 0-3: the level logic's set-up order.
    static std::vector<LevelStrip> BuildTrack();
    static Engine::Camera& BuildLook();
};

} // namespace Korvane::Content
