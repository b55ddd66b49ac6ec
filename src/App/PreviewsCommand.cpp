// `korvane previews`: renders the level themes' preview pictures that the menu's level gallery
// shows and that are not in the cache yet, one theme after the other.
#include "App/CommandRegistry.h"
#include "App/GameRun.h"
#include "Content/Content.h"
#include "Content/Levels/LevelKit.h"
#include "UI/LevelPreviewCache.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int RunPreviews(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "korvane previews: takes no arguments\n");
        return 2;
    }
    using Korvane::UI::LevelPreviewCache;
    LevelPreviewCache::track = Korvane::App::FirstDemoTrack();
    if (LevelPreviewCache::track.empty()) {
        std::fprintf(stderr, "korvane previews: no demo track is installed\n");
        return 1;
    }
    Korvane::Content::RegisterAll();
    std::vector<std::string> themes;
    for (const auto& theme : Korvane::Content::BuiltLevelThemes()) themes.push_back(theme.name);
    const int failed = LevelPreviewCache::RenderMissing(themes);
    for (const std::string& theme : themes)
        std::printf("%s: %s\n", theme.c_str(), LevelPreviewCache::PathFor(theme).c_str());
    return failed == 0 ? 0 : 1;
}

} // namespace

KORVANE_COMMAND("previews", "previews   render the level themes' missing preview pictures into the cache", RunPreviews);
