// Building a ten-minute track with either builder, and the per-frame queries of the car.
#include "Content/TrackBuilderSettings.h"
#include "LevelModules/FreeSplineGeometry.h"
#include "LevelModules/OffsettedSplineGeometry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using Korvane::LevelModules::ISplineBuilder;

// Ten minutes at 32 values a second: slow swells with faster ripples, peak about 1.
std::vector<float> TenMinuteEnvelope() {
    std::vector<float> a(10 * 60 * 32);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double x = static_cast<double>(i);
        a[i] = static_cast<float>(0.55 + 0.3 * std::sin(x * 0.004) + 0.15 * std::sin(x * 0.05) * std::sin(x * 0.0013));
    }
    return a;
}

template <typename Builder>
Builder Configured() {
    Builder b;
    Korvane::Content::ApplyLevelSettings(b);
    b.smoothIters = 4.0;
    return b;
}

template <typename Builder>
void BM_GeneratePoints(benchmark::State& state) {
    const std::vector<float> envelope = TenMinuteEnvelope();
    Builder b = Configured<Builder>();
    for (auto _ : state) {
        b.GeneratePoints(envelope);
        benchmark::DoNotOptimize(b.Points_hires().data());
    }
    state.counters["points"] = static_cast<double>(b.Points().size());
    state.counters["hires"] = static_cast<double>(b.Points_hires().size());
}

// One frame of the car: its point, direction of travel and up at the current audio fraction.
template <typename Builder>
void BM_FrameQuery(benchmark::State& state) {
    Builder b = Configured<Builder>();
    b.GeneratePoints(TenMinuteEnvelope());
    const ISplineBuilder& spline = b;
    double t = 0.0;
    for (auto _ : state) {
        t += 1.0 / (60.0 * 600.0); // one frame at 60 Hz of a ten-minute song
        if (t > 1.0) t = 0.0;
        benchmark::DoNotOptimize(spline.GetPoint(t));
        benchmark::DoNotOptimize(spline.GetBitangent(t, 1e-5));
        benchmark::DoNotOptimize(spline.GetNormal(t, 1e-5));
    }
}

} // namespace

using Korvane::LevelModules::FreeSplineGeometry;
using Korvane::LevelModules::OffsettedSplineGeometry;

BENCHMARK(BM_GeneratePoints<FreeSplineGeometry>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratePoints<OffsettedSplineGeometry>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameQuery<FreeSplineGeometry>)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FrameQuery<OffsettedSplineGeometry>)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
