#include "Engine/UI/FontLibrary.h"

#include "Engine/Core/Log.h"

#include <imgui.h>

#include <map>
#include <vector>

namespace Engine {
namespace {

struct LoadedFont {
    float size;
    bool bold;
    ImFont* font;
};
// Per atlas, so several ImGui contexts (the window's, a test's) keep their own fonts.
std::map<const ImFontAtlas*, std::vector<LoadedFont>> fontsByAtlas;

// Latin with its extensions, Cyrillic, punctuation and arrows for the small sizes; the big ones
// (score digits, titles) keep Latin-1 and basic Cyrillic so the atlas stays small.
const ImWchar kFullRange[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0400, 0x052F, 0x2000, 0x206F, 0x2190, 0x21FF, 0};
const ImWchar kLargeRange[] = {0x0020, 0x00FF, 0x0400, 0x045F, 0x2010, 0x2026, 0};

struct Face {
    float size;
    bool bold;
};
constexpr Face kFaces[] = {{20, false}, {14, false}, {28, false}, {40, false}, {56, false},
                           {80, false}, {28, true},  {56, true},  {96, true}};
constexpr float kLargeFrom = 56.0f;

} // namespace

bool FontLibrary::Load(ImFontAtlas& atlas, const std::filesystem::path& folder) {
    auto& fonts = fontsByAtlas[&atlas];
    fonts.clear();
    const auto regular = folder / "DejaVuSans.ttf";
    const auto bold = folder / "DejaVuSans-Bold.ttf";
    if (!std::filesystem::exists(regular)) {
        Log::Warning("Font " + regular.string() + " is missing; using the built-in font");
        fonts.push_back({13.0f, false, atlas.AddFontDefault()});
        return false;
    }
    const bool haveBold = std::filesystem::exists(bold);
    for (const Face& face : kFaces) {
        if (face.bold && !haveBold) continue;
        const ImWchar* ranges = face.size >= kLargeFrom ? kLargeRange : kFullRange;
        ImFontConfig config;
        config.OversampleH = face.size >= 28.0f ? 1 : 2; // big glyphs need no sub-pixel help
        ImFont* font = atlas.AddFontFromFileTTF((face.bold ? bold : regular).c_str(), face.size, &config, ranges);
        if (font) fonts.push_back({face.size, face.bold, font});
    }
    return !fonts.empty();
}

ImFont* FontLibrary::Get(float pixelSize, bool bold) {
    if (!ImGui::GetCurrentContext()) return nullptr;
    auto it = fontsByAtlas.find(ImGui::GetIO().Fonts);
    if (it == fontsByAtlas.end()) return ImGui::GetFont();
    const auto& fonts = it->second;
    auto pick = [&fonts, pixelSize](bool wantBold) -> const LoadedFont* {
        const LoadedFont* best = nullptr;
        const LoadedFont* largest = nullptr;
        for (const LoadedFont& f : fonts) {
            if (f.bold != wantBold) continue;
            if (!largest || f.size > largest->size) largest = &f;
            if (f.size >= pixelSize && (!best || f.size < best->size)) best = &f;
        }
        return best ? best : largest;
    };
    const LoadedFont* f = pick(bold);
    if (!f && bold) f = pick(false); // no bold face: the regular one
    return f ? f->font : ImGui::GetFont();
}

void FontLibrary::Clear(const ImFontAtlas& atlas) { fontsByAtlas.erase(&atlas); }

} // namespace Engine
