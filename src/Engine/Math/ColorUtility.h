#pragma once
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Colours as HTML strings.
struct ColorUtility {
    // "#RGB", "#RRGGBB", "#RGBA", "#RRGGBBAA" (hexadecimal, any case) or a colour name ("red",
    // "teal", ...); nothing for anything else.
    static std::optional<glm::vec4> TryParseHtmlString(std::string_view html);
    // Eight upper-case hexadecimal digits RRGGBBAA, no "#"; channels clamped to 0..1 and rounded.
    static std::string ToHtmlStringRGBA(const glm::vec4& color);
};

} // namespace Engine
