#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace Engine {

struct GradientColorKey {
    glm::vec3 color{1.0f};
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode {
    Blend, // linear between neighbouring keys
    Fixed, // each key's value holds up to and including its time
};

// A colour gradient as content states it: colour keys and alpha keys on 0..1, evaluated separately
// and clamped outside the keys. With no colour keys the colour is white; with no alpha keys alpha is 1.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);
    // A two-key blend from `from` (at 0) to `to` (at 1), alpha included.
    static Gradient Linear(const glm::vec4& from, const glm::vec4& to);

    GradientMode mode = GradientMode::Blend;

    // Keys are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    // `time` is clamped to [0, 1]; no allocation.
    glm::vec4 Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

} // namespace Engine
