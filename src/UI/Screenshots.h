#pragma once
#include "Engine/Core/Component.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace Korvane::UI {

// Screenshots as "Korvane<number>.png" in the pictures folder's Korvane folder.
class Screenshots {
public:
    using Done = std::function<void(const std::optional<std::filesystem::path>& saved)>;

    static std::filesystem::path Folder();
    // A file name there that is not taken yet: an earlier picture is never replaced.
    static std::filesystem::path NewFilePath();
    // Captures the next frame drawn; `done` gets the file, or nothing when it could not be written.
    // False at once where nothing is drawn.
    static bool Take(Done done);
};

// F12 takes a screenshot at any time.
class ScreenshotHotkey : public Engine::Component {
public:
    void Update() override;
};

} // namespace Korvane::UI
