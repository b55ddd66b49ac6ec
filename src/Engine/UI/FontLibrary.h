#pragma once
#include <filesystem>

struct ImFont;
struct ImFontAtlas;

namespace Engine {

// DejaVu Sans (Latin and Cyrillic) at the few pixel sizes the interface draws with, loaded into
// ImGui's atlas once; texts pick the nearest size at or above what they need and scale it.
class FontLibrary {
public:
    // The first font added (20 px regular) is ImGui's default. Falls back to ImGui's own font when
    // the files are missing; returns whether DejaVu Sans was found.
    static bool Load(ImFontAtlas& atlas, const std::filesystem::path& fontFolder);
    // From the current ImGui context's atlas.
    static ImFont* Get(float pixelSize, bool bold = false);
    // Forget an atlas's fonts (before its ImGui context goes).
    static void Clear(const ImFontAtlas& atlas);
};

} // namespace Engine
