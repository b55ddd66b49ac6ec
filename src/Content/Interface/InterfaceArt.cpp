/*
 * Computes three pictures, a star, a coin and a lock, pixel by pixel from distance formulas.
 * Shapes are described in a unit square with y up, and a signed distance, negative inside, becomes
 * an anti-aliased alpha. Coin and Lock go through Paint, while Star fills its pixels from
 * StarAlpha, which can be called for other pixel sizes too. Each picture is painted on its first
 * request and kept in a function-local static, so callers share one texture and a change to it
 * would show everywhere.
 */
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

// Side length in pixels. Cover also uses it to turn unit distances into pixels, so edges stay one
// pixel wide if it changes.
constexpr int kSize = 128;

// The star's ten corners, alternating outer and inner radius, first point up.
std::array<glm::vec2, 10> StarCorners() {
    // Corners are 36 degrees apart, starting at 90: corner 0 lies at (0.5, 0.96), corner 5, an
    // inner one, at (0.5, 0.31).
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
    // Clamping t keeps the nearest point on the segment instead of the endless line. The two ends
    // must differ, or this divides zero by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// A picture of kSize x kSize from a colour function of the unit square (y up).
template <class F>
std::shared_ptr<Engine::Texture> Paint(F&& colorAt) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize * kSize * 4));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampled at pixel centres, so x runs from 0.0039 to 0.9961. The clamp is needed
            // because a value above 1 would not fit the byte written below.
            const glm::vec4 c = glm::clamp(colorAt((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize),
                                           0.0f, 1.0f);
            std::uint8_t* px = &pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
            for (int k = 0; k < 4; ++k) px[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
        }
    auto texture = std::make_shared<Engine::Texture>(kSize, kSize, Engine::TextureFormat::RGBA8);
    texture->wrapMode = Engine::WrapMode::Clamp;
    texture->SetPixels(pixels);
    return texture;
}

// Coverage of a shape edge at signed distance d (negative inside), anti-aliased over one pixel.
float Cover(float d) { return std::clamp(0.5f - d * kSize, 0.0f, 1.0f); }

float RoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 half, float radius) {
    // q is measured from the inner box left when the radius is taken off each side: outside it the
    // length rounds the corners, inside it the larger component gives the negative depth.
    const glm::vec2 q = glm::abs(p - center) - half + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

} // namespace

std::shared_ptr<Engine::Texture> InterfaceArt::Coin() {
    static std::shared_ptr<Engine::Texture> coin = Paint([](float x, float y) {
        const glm::vec2 p(x - 0.5f, y - 0.5f);
        const float r = glm::length(p);
        const float disc = Cover(r - 0.46f);
        // A ring from radius 0.365 to 0.435, just inside the disc's edge at 0.46.
        const float rim = Cover(std::abs(r - 0.40f) - 0.035f);
        const float diamond = Cover(std::abs(p.x) + std::abs(p.y) - 0.17f);
        const glm::vec3 gold(1.0f, 0.78f, 0.22f), deep(0.78f, 0.5f, 0.08f), light(1.0f, 0.95f, 0.7f);
        // The mix factor runs from 0.09 at the disc's bottom to 1.01 at its top; the clamp in
        // Paint cuts off the small overshoot.
        glm::vec3 c = glm::mix(deep, gold, 0.55f + p.y); // lit from above
        c = glm::mix(c, light, std::max(rim, diamond));
        return glm::vec4(c, disc);
    });
    return coin;
}

std::shared_ptr<Engine::Texture> InterfaceArt::Lock() {
    static std::shared_ptr<Engine::Texture> lock = Paint([](float x, float y) {
        const glm::vec2 p(x, y);
        const float body = RoundedBox(p, {0.5f, 0.32f}, {0.3f, 0.22f}, 0.05f);
        // The shackle: a ring's upper half standing on the body.
        const float ring = std::abs(glm::length(p - glm::vec2(0.5f, 0.58f)) - 0.19f) - 0.055f;
        // Below y = 0.5 the middle of the ring is pushed outside by a distance of 1, leaving two
        // legs; the body, whose top is at 0.54, hides where they end.
        const float shackle = p.y > 0.5f ? ring : std::max(ring, std::abs(p.x - 0.5f) < 0.13f ? 1.0f : ring);
        const float keyhole = std::min(glm::length(p - glm::vec2(0.5f, 0.36f)) - 0.055f, RoundedBox(p, {0.5f, 0.27f}, {0.025f, 0.07f}, 0.01f));
        // The keyhole is cut out last, so it also goes through the part of the ring that lies
        // behind the body.
        const float a = std::max(Cover(body), Cover(shackle)) * (1.0f - Cover(keyhole));
        return glm::vec4(1, 1, 1, a);
    });
    return lock;
}

float InterfaceArt::StarAlpha(float x, float y, float pixel) {
    static const auto corners = StarCorners();
    const glm::vec2 p(x, y);
    bool inside = false;
    float distance = 1e9f;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const glm::vec2 a = corners[i], b = corners[j];
        // Even-odd test: each edge crossed by a ray to the right flips inside. The first condition
        // also rules out level edges, so the division never meets a zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        distance = std::min(distance, SegmentDistance(p, a, b));
    }
    const float signedDistance = inside ? -distance : distance;
    const float body = std::clamp(0.5f - signedDistance / pixel, 0.0f, 1.0f);
    // The glow dies out before the picture's border, so no square edge shows.
    const float border = std::min({x, 1.0f - x, y, 1.0f - y});
    const float fade = std::clamp(border / 0.06f, 0.0f, 1.0f);
    // On the outline the glow is 0.45, just under the body's 0.5, so max joins the two smoothly;
    // at a distance of 0.05 it is down to about 0.11 before the fade.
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
                // White is written even where alpha is 0, so mixing neighbouring pixels brings in
                // no darker colour at the edge.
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
