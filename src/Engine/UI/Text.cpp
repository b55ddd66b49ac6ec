/*
 * Draws aligned, optionally wrapped text and keeps it in step with the language in use.
 * FollowLanguage runs before the text is measured or drawn and before the phrase is handed out, so
 * a change of language is picked up lazily. Measuring and drawing share ForEachLine, which keeps
 * their line splitting the same.
 */
#include "Engine/UI/Text.h"

#include "Engine/UI/FontLibrary.h"

#include <imgui.h>

#include <algorithm>
#include <string_view>

namespace Engine {

glm::vec2 Text::AlignmentFractions(TextAnchor anchor) {
    // Relies on the enum's order, three columns to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0
    // across and 5 / 3 = 1 gives 0.5 down.
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

namespace {

// Calls `fn` with each line: split at '\n' and, with a wrap width, where the words no longer fit.
template <class Fn>
void ForEachLine(ImFont* font, float fontScale, float wrapWidth, std::string_view text, Fn&& fn) {
    // The views point into the caller's text, which must not change during the walk. An empty
    // text, or one ending in a newline, still yields an empty last line.
    while (true) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        while (wrapWidth > 0.0f && !line.empty()) {
            const char* end = font->CalcWordWrapPositionA(fontScale, line.data(), line.data() + line.size(), wrapWidth);
            if (end == line.data()) ++end; // a glyph wider than the box still takes a line
            if (end >= line.data() + line.size()) break;
            fn(line.substr(0, static_cast<std::size_t>(end - line.data())));
            // Spaces at a wrap are dropped so that the next line starts with its word, not with a
            // gap.
            line.remove_prefix(static_cast<std::size_t>(end - line.data()));
            while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        }
        fn(line);
        if (nl == std::string_view::npos) return;
        text.remove_prefix(nl + 1);
    }
}

} // namespace

void Text::SetPhrase(Phrase phrase) {
    phrase_ = std::move(phrase);
    text = Localization::Text(phrase_);
    // Keeping a copy is how a later edit is noticed: while text equals it, the phrase is still
    // being followed.
    resolved_ = text;
    version_ = Localization::Version();
}

const Phrase& Text::phrase() const {
    FollowLanguage();
    return phrase_;
}

void Text::FollowLanguage() const {
    if (phrase_.empty()) return;
    // Tested before the version, as a change of language would otherwise overwrite the hand-set
    // text. Setting the very same string goes unnoticed and the phrase stays.
    if (text != resolved_) { // set by hand since: that text stays
        phrase_ = {};
        resolved_.clear();
        return;
    }
    if (version_ == Localization::Version()) return;
    version_ = Localization::Version();
    // The const readers must be able to refresh the public text too, hence the cast; it is valid
    // only as long as the Text object itself is not declared const.
    auto& shown = const_cast<std::string&>(text);
    shown = Localization::Text(phrase_);
    resolved_ = shown;
}

float Text::PreferredWidth() const {
    FollowLanguage();
    if (!ImGui::GetCurrentContext() || text.empty()) return 0.0f;
    ImFont* font = FontLibrary::Get(fontSize, bold);
    if (!font) return 0.0f;
    float widest = 0.0f;
    ForEachLine(font, fontSize / font->FontSize, 0.0f, text, [&](std::string_view line) {
        widest = std::max(widest, font->CalcTextSizeA(fontSize, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x);
    });
    return widest;
}

// Two passes over the lines (count, then draw), so a frame's texts allocate nothing.
void Text::OnDraw(const DrawContext& ctx) {
    FollowLanguage();
    if (text.empty()) return;
    float px = fontSize * ctx.scale;
    ImFont* font = FontLibrary::Get(px, bold);
    if (!font || px <= 0.5f) return;
    const float wrapWidth = wrap ? ctx.rect.width() : 0.0f;
    if (shrinkToFit && !wrap && ctx.rect.width() > 0.0f) {
        const float widest = PreferredWidth() * ctx.scale;
        // 300 pixels of text in a 200-pixel rectangle is drawn at two thirds; 600 pixels stops at
        // half and still runs over.
        if (widest > ctx.rect.width()) px *= std::max(0.5f, ctx.rect.width() / widest);
    }
    // Taken after any shrinking, and used by both passes below, so the lines counted are the lines
    // drawn.
    const float fontScale = px / font->FontSize;
    int lineCount = 0;
    ForEachLine(font, fontScale, wrapWidth, text, [&](std::string_view) { ++lineCount; });

    const glm::vec2 align = AlignmentFractions(alignment);
    const float lineHeight = px;
    // Two 20-pixel lines centred in a height of 100 start 30 down. Text taller than the rectangle
    // makes the spare height negative, so centred text spills equally above and below.
    float y = ctx.rect.position.y + (ctx.rect.height() - lineHeight * static_cast<float>(lineCount)) * align.y;
    const unsigned colour = PackColor(color, ctx.alpha);
    const unsigned shadow = PackColor(shadowColor, ctx.alpha);
    const ImVec4 clip(ctx.clip.position.x, ctx.clip.position.y, ctx.clip.max().x, ctx.clip.max().y);
    ForEachLine(font, fontScale, wrapWidth, text, [&](std::string_view line) {
        const char* b = line.data();
        const char* e = b + line.size();
        const float w = font->CalcTextSizeA(px, FLT_MAX, 0.0f, b, e).x;
        // Each line is aligned by its own width.
        const float x = ctx.rect.position.x + (ctx.rect.width() - w) * align.x;
        // The shadow goes first so that the text covers it.
        if (shadowColor.a > 0.0f)
            ctx.drawList->AddText(font, px, {x + shadowOffset.x * ctx.scale, y + shadowOffset.y * ctx.scale}, shadow, b, e,
                                  0.0f, &clip);
        ctx.drawList->AddText(font, px, {x, y}, colour, b, e, 0.0f, &clip);
        y += lineHeight;
    });
}

} // namespace Engine
