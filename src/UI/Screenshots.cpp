/*
 * Finds a free file name, then asks the renderer for a capture that is written later. Take reports
 * a failure to start through its result and a failure to write through the callback.
 */
#include "UI/Screenshots.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Storage/DataFolders.h"

#include <random>
#include <string>

namespace Korvane::UI {

std::filesystem::path Screenshots::Folder() {
    const auto folder = Engine::DataFolders::Pictures() / "Korvane";
    // Does nothing when the folder exists and throws when it cannot be made; Take catches that.
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path Screenshots::NewFilePath() {
    const auto folder = Folder();
    auto named = [&](long n) { return folder / ("Korvane" + std::to_string(n) + ".png"); };
    // A random number as the phone does (not the game's random source: the race must not change);
    // past a few taken ones, the next free number.
    static std::mt19937 numbers{std::random_device{}()};
    // The draw stops at 99998, so the fallback count from 99999 begins outside the range already
    // tried. It ends at the first gap: with 99999 and 100000 taken, it gives 100001.
    std::uniform_int_distribution<long> draw(0, 99998);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const auto path = named(draw(numbers));
        if (!std::filesystem::exists(path)) return path;
    }
    long n = 99999;
    while (std::filesystem::exists(named(n))) ++n;
    return named(n);
}

bool Screenshots::Take(Done done) {
    std::filesystem::path path;
    try {
        path = NewFilePath();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("No folder for screenshots: ") + e.what());
        return false;
    }
    // The path is captured by value because the callback can run after this function has returned.
    return Engine::ScreenCapture::Request(path.string(), [path, done = std::move(done)](bool written) {
        // The hotkey passes an empty callback, which must not be called.
        if (done) done(written ? std::optional(path) : std::nullopt);
    });
}

void ScreenshotHotkey::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::F12) && !Screenshots::Take({}))
        Engine::Log::Warning("Screenshots need a drawn frame; this run draws none");
}

} // namespace Korvane::UI
