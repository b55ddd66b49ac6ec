#pragma once
#include "Content/Levels/LevelKit.h"

#include <memory>
#include <vector>

namespace Engine {
class Camera;
class Material;
} // namespace Engine

namespace Korvane::Content {

// Celestial: deep space in indigo, a galaxy band and sparse bright stars; a thin gold road with
// white-gold edges and four hair-fine lines, gold and pale violet.
struct CelestialLook {
    static constexpr ThemePreview kPreview{.sky = {0.02f, 0.05f, 0.2f, 1}, .edge = {3.0f, 2.3f, 0.9f, 1}, .accent = {1.3f, 1.0f, 2.4f, 1}};

    static std::shared_ptr<Engine::Material> Gold();       // the glowing gold of rings and lines
    static std::shared_ptr<Engine::Material> PaleViolet(); // the lattice's glow

    static void RegisterSegmentTemplates();
    // Centre road, then lines 0-3: the level logic's set-up order.
    static std::vector<LevelStrip> BuildTrack();
    static Engine::Camera& BuildLook();
    // The galaxy band turns slowly across the sky.
    static void TurnTheGalaxy(LevelScene& scene);
};

} // namespace Korvane::Content
