#include "Content/Interface/InterfaceArt.h"

#include "Engine/Render/Texture.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Korvane::Content {
namespace {

constexpr int kSize = 128;

// The star's ten corners, alternating outer and inner radius, first point up.
std::array<glm::vec2, 10> StarCorners() {
    std::array<glm::vec2, 10> corners{};
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 0.46f : 0.19f;
        const float a = 1.5707963f + static_cast<float>(i) * 0.62831853f;
        corners[static_cast<std::size_t>(i)] = glm::vec2(0.5f) + r * glm::vec2(std::cos(a), std::sin(a));
    }
    return corners;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

} // namespace

float InterfaceArt::StarAlpha(float x, float y, float pixel) {
    static const auto corners = StarCorners();
    const glm::vec2 p(x, y);
    bool inside = false;
    float distance = 1e9f;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const glm::vec2 a = corners[i], b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        distance = std::min(distance, SegmentDistance(p, a, b));
    }
    const float signedDistance = inside ? -distance : distance;
    const float body = std::clamp(0.5f - signedDistance / pixel, 0.0f, 1.0f);
    // The glow dies out before the picture's border, so no square edge shows.
    const float border = std::min({x, 1.0f - x, y, 1.0f - y});
    const float fade = std::clamp(border / 0.06f, 0.0f, 1.0f);
    const float glow = inside ? 0.0f : 0.45f * std::exp(-distance * 28.0f) * fade * fade;
    return std::max(body, glow);
}

std::shared_ptr<Engine::Texture> InterfaceArt::Star() {
    static std::shared_ptr<Engine::Texture> star = [] {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize * kSize * 4));
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float a = StarAlpha((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize, 1.0f / kSize);
                std::uint8_t* px = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
                px[0] = px[1] = px[2] = 255;
                px[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
            }
        auto texture = std::make_shared<Engine::Texture>(kSize, kSize, Engine::TextureFormat::RGBA8);
        texture->wrapMode = Engine::WrapMode::Clamp;
        texture->SetPixels(pixels);
        return texture;
    }();
    return star;
}

} // namespace Korvane::Content
