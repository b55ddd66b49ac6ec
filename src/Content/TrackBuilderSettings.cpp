#include "Content/TrackBuilderSettings.h"

#include "Engine/Core/GameObject.h"
#include "LevelModules/FreeSplineBuilder.h"
#include "LevelModules/OffsettedSplineBuilder.h"

namespace Korvane::Content {

void ApplyLevelSettings(LevelModules::FreeSplineGeometry& builder, const Logic::StepScale& stepScale) {
    builder.smoothIters = 4.0;
    // A smoothed envelope changes by a few hundredths per sample: 20 keeps slopes below about 30°.
    builder.maxHeight = 20.0f;
    builder.downscale = 2;
    builder.frequency = 0.005f;
    // The noise stays within about ±0.5, so headings swing by up to about 35°.
    builder.amplitude = 1.5f;
    builder.twistStep = 30.0f;
    builder.minSpeed = 0.1f;
    builder.speedCoeff = 12.0f;
    builder.outroLen = 100;
    builder.outroCoeff = 1.0f;
    // The outro's spacing doubles smoothly: the car speeds away over the last seconds.
    builder.outroCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    builder.biScale = {stepScale.x, stepScale.y, stepScale.z};
}

void ApplyLevelSettings(LevelModules::OffsettedSplineGeometry& builder) {
    builder.smoothIters = 2.0;
    builder.minHeight = 0.0f;
    // Some offset themes smooth their envelopes only 5 times, so the height follows every beat:
    // swells this low keep its slopes within about 20 degrees, and the road on the ground laid under it.
    builder.maxHeight = 4.0f;
    builder.outroLen = 200;
    builder.outroCoeff = 1.0f;
    builder.outroCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // A few sideways swings a minute, about as wide as the car's slide range, banked up to about 20°.
    builder.frequency = 0.02f;
    builder.amplitude = 40.0f;
    builder.skewCoeff = 1.5;
    builder.minSpeed = 0.1f;
    // One point per envelope sample (32 a second): half the free builder's step keeps the same pace.
    builder.speedCoeff = 6.0f;
    builder.octaves = 2;
}

Engine::Component& AddTrackBuilder(Engine::GameObject& go, const Logic::LevelTrackValues& values) {
    if (values.builder == Logic::SplineKind::Offset) {
        auto& builder = go.AddComponent<LevelModules::OffsettedSplineBuilder>();
        ApplyLevelSettings(builder);
        return builder;
    }
    auto& builder = go.AddComponent<LevelModules::FreeSplineBuilder>();
    ApplyLevelSettings(builder, values.stepScale);
    return builder;
}

std::unique_ptr<LevelModules::ISplineBuilder> MakeTrackBuilder(const Logic::LevelTrackValues& values) {
    if (values.builder == Logic::SplineKind::Offset) {
        auto builder = std::make_unique<LevelModules::OffsettedSplineGeometry>();
        ApplyLevelSettings(*builder);
        return builder;
    }
    auto builder = std::make_unique<LevelModules::FreeSplineGeometry>();
    ApplyLevelSettings(*builder, values.stepScale);
    return builder;
}

} // namespace Korvane::Content
