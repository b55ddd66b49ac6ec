/*
 * Drives the two height multipliers and the z offset of one material each frame. The spectrum sum
 * is eased at two separate rates, and the object's depth is folded into the range 0 to kZPeriod
 * before it is written.
 */
#include "LevelModules/Waves.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"

#include <algorithm>
#include <cmath>

namespace Korvane::LevelModules {
namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
// Rises from 0 to `length` and falls back, repeatedly.
float PingPong(float t, float length) {
    // One cycle is twice `length`: for t 1500 and length 1024, m is 1500 and the result is 1024 -
    // 476 = 548.
    const float m = std::fmod(std::abs(t), 2.0f * length);
    return length - std::abs(m - length);
}
} // namespace

void Waves::Update() {
    Engine::MeshRenderer* renderer = mr.get();
    if (!renderer) return;
    // Without a flow the last sum stays the target.
    if (SoundUtils::SpectrumFlow* flow = spectrumFlow_.get()) targSum = flow->spectrum_sum;
    const float dt = float(Engine::Time::deltaTime());
    // Lerp clamps its factor, so a long frame lands on the target and can't overshoot.
    currSum0 = Lerp(currSum0, targSum + heiMin, smooth0 * dt);
    currSum1 = Lerp(currSum1, targSum + heiMin, smooth1 * dt);
    Engine::Material* material = renderer->material();
    if (!material) return;
    static const int hei0 = Engine::PropertyToID("_HeiMult0");
    static const int hei1 = Engine::PropertyToID("_HeiMult1");
    static const int zOffset = Engine::PropertyToID("_ZOffset");
    material->parameters().SetFloat(hei0, currSum0);
    material->parameters().SetFloat(hei1, currSum1);
    const float z = coordsGo ? float(coordsGo->PosInCoords().z) : 0.0f;
    material->parameters().SetFloat(zOffset, PingPong(z, kZPeriod));
}

} // namespace Korvane::LevelModules
