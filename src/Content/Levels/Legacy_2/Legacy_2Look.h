#pragma once
#include "Content/Levels/LevelKit.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Material;
} // namespace Engine

namespace Korvane::Content {

// Legacy_2: Legacy's void grown brighter and misty, in dark teal; a road with mint edges and four
// lines in white and mint.
struct Legacy_2Look {
    static constexpr ThemePreview kPreview{.sky = {0.07f, 0.21f, 0.21f, 1}, .edge = {0.8f, 3.2f, 2.1f, 1}, .accent = {2.4f, 2.9f, 2.8f, 1}};

    static std::shared_ptr<Engine::Material> Mint();
    static std::shared_ptr<Engine::Material> White();
    static std::shared_ptr<Engine::Material> Teal(); // the solids' dark glossy teal

    static void RegisterSegmentTemplates();
    // Centre road, then lines 0-3: the level logic's set-up order.
    static std::vector<LevelStrip> BuildTrack();
    static Engine::Camera& BuildLook();
};

} // namespace Korvane::Content
