#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Texture;
}

namespace Korvane::UI {

// Preview pictures of the level themes: a frame of each theme's own level, rendered by another run
// of the game (offscreen, cinematic mode, a demo track) and kept in the cache folder. A picture
// that cannot be read back, or has the wrong size, is removed and made again.
class LevelPreviewCache {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 270;
    static constexpr double kAtSeconds = 14.0;

    // The track the previews race on; no track, no previews.
    static inline std::string track;
    // A run with a window renders missing previews in the background, one at a time.
    static inline bool renderInBackground = false;

    static std::filesystem::path PathFor(const std::string& theme);
    // The picture, or nothing while there is none (a background render is asked for then, and
    // asking again collects it).
    static std::shared_ptr<Engine::Texture> Get(const std::string& theme);
    // Renders every missing picture now, one theme after the other; returns how many failed.
    static int RenderMissing(const std::vector<std::string>& themes);
    // Collects a finished background render and starts the next one.
    static void Poll();
    // Forgets pictures loaded so far (tests).
    static void Clear();
};

} // namespace Korvane::UI
