/*
 * Looks for a theme's picture in memory, then on disk, and otherwise queues a render by a child
 * run of this program. Get and Poll share one process-wide state: Get queues the theme, Poll
 * starts the front one when no child runs and files the picture once the child has ended, and a
 * later Get loads it. Queued work advances only inside Poll, which Get also calls, so one of the
 * two must be called repeatedly. RenderMissing goes past the queue and blocks on each child in
 * turn.
 */
#include "UI/LevelPreviewCache.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/ChildProcess.h"
#include "Engine/Render/Texture.h"
#include "Engine/Storage/DataFolders.h"

#include <deque>
#include <map>
#include <memory>
#include <set>

namespace Korvane::UI {
namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<Engine::Texture>> loaded;
    // A theme stays in here after its render, failed or not, so a Get called every frame queues it
    // once until Clear.
    std::set<std::string> asked;
    std::deque<std::string> waiting;
    std::unique_ptr<Engine::ChildProcess> running;
    std::string runningTheme;
};

Cache& State() {
    static Cache cache;
    return cache;
}

std::filesystem::path PartPath(const std::string& theme) {
    auto p = LevelPreviewCache::PathFor(theme);
    // Only the last extension is swapped: "a-1.0.png" becomes "a-1.0.part.png", in the same folder
    // as the final file, so Finish needs just a rename.
    return p.replace_extension(".part.png");
}

std::vector<std::string> RenderArgs(const std::string& theme) {
    return {"--screenshot", PartPath(theme).string(), "--level", theme, "--track", LevelPreviewCache::track,
            "--mode", "Cinematic", "--at", std::to_string(LevelPreviewCache::kAtSeconds),
            "--size", std::to_string(LevelPreviewCache::kWidth) + "x" + std::to_string(LevelPreviewCache::kHeight)};
}

std::unique_ptr<Engine::ChildProcess> StartRender(const std::string& theme) {
    if (LevelPreviewCache::track.empty()) return nullptr;
    std::error_code ec;
    std::filesystem::create_directories(LevelPreviewCache::PathFor(theme).parent_path(), ec);
    // Its own throw-away home: it must neither touch the player's save nor wait for the game's
    // hold on it.
    const auto home = LevelPreviewCache::PathFor(theme).parent_path() / "render-home";
    auto child = std::make_unique<Engine::ChildProcess>();
    if (!child->StartSelf(RenderArgs(theme),
                          {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}, {"KORVANE_HOME", home.string()}}))
        return nullptr;
    return child;
}

// The finished picture goes into place only whole.
bool Finish(const std::string& theme, int exitCode) {
    std::error_code ec;
    if (exitCode == 0) std::filesystem::rename(PartPath(theme), LevelPreviewCache::PathFor(theme), ec);
    else std::filesystem::remove(PartPath(theme), ec);
    // Exit code 0 is not enough: if the child left no file, the rename sets ec and the render
    // counts as failed.
    const bool ok = exitCode == 0 && !ec;
    if (!ok) Engine::Log::Error("Could not render the preview of " + theme);
    return ok;
}

} // namespace

std::filesystem::path LevelPreviewCache::PathFor(const std::string& theme) {
    // The version is part of the name, so a build with another version does not pick up this one's
    // pictures.
    return Engine::DataFolders::Cache() / "previews" / (theme + "-" KORVANE_VERSION ".png");
}

std::shared_ptr<Engine::Texture> LevelPreviewCache::Get(const std::string& theme) {
    Cache& cache = State();
    // Collecting first lets this same call find a picture whose render has just ended.
    Poll();
    if (auto it = cache.loaded.find(theme); it != cache.loaded.end()) return it->second;
    const auto path = PathFor(theme);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        try {
            auto texture = Engine::Texture::Load(path.string());
            if (texture->width() == kWidth && texture->height() == kHeight) {
                texture->wrapMode = Engine::WrapMode::Clamp;
                return cache.loaded[theme] = texture;
            }
            Engine::Log::Error("The preview " + path.string() + " has the wrong size; it is made again");
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("The preview cannot be read (") + e.what() + "); it is made again");
        }
        // Left in place, the bad file would be loaded and reported again at every call.
        std::filesystem::remove(path, ec);
    }
    if (renderInBackground && cache.asked.insert(theme).second) cache.waiting.push_back(theme);
    return nullptr;
}

void LevelPreviewCache::Poll() {
    Cache& cache = State();
    if (cache.running && !cache.running->Running()) {
        Finish(cache.runningTheme, cache.running->ExitCode());
        cache.running.reset();
    }
    // A loop, because StartRender can return null: that theme is dropped and the next one tried,
    // so one failed start does not hold up the queue.
    while (!cache.running && !cache.waiting.empty()) {
        cache.runningTheme = cache.waiting.front();
        cache.waiting.pop_front();
        cache.running = StartRender(cache.runningTheme);
    }
}

int LevelPreviewCache::RenderMissing(const std::vector<std::string>& themes) {
    int failed = 0;
    for (const std::string& theme : themes) {
        std::error_code ec;
        if (std::filesystem::exists(PathFor(theme), ec)) continue;
        auto child = StartRender(theme);
        // A child that did not start counts as failed without a wait; with no track set that is
        // every missing theme.
        if (!child || !Finish(theme, child->Wait())) ++failed;
    }
    return failed;
}

// The running child and the files on disk are left alone, so a later Poll still files that child's
// picture.
void LevelPreviewCache::Clear() {
    Cache& cache = State();
    cache.loaded.clear();
    cache.asked.clear();
    cache.waiting.clear();
}

} // namespace Korvane::UI
