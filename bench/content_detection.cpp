// The race's content work per frame and at set-up: the car's detector sweeping its capsule through
// a world of content and scenery colliders, and the beat walk planning a three-minute track.
#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContentGeneratorBase.h"
#include "LevelModules/LevelContents/Crystal.h"
#include "LevelModules/TrackContentDetector.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using BenchSupport::allocations;

namespace {

using Korvane::LevelModules::TrackContentDetector;
using MathUtils::Vector3d;

constexpr int kContentLayer = 8;

// Live content around the car (a few seconds of crystals and pillars) and scenery triggers on
// another layer, as in a race.
struct RaceWorld {
    // Shared by the car and all the crystals, so their positions are measured along the same
    // track.
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords =
        std::make_shared<CoordinatesAnchor::CoordsSystem>(2000.0f, true, false, true);
    // Both pointers are borrowed: the objects belong to the world and last until its Reset.
    CoordinatesAnchor::CoordsTr* car = nullptr;
    TrackContentDetector* detector = nullptr;
    int detections = 0;

    // The world is a single global one, so it is emptied first. Objects left by an earlier
    // benchmark would otherwise add colliders to the sweep.
    RaceWorld(int content, int scenery) {
        Engine::World::Get().Reset();
        for (int i = 0; i < content; ++i) {
            Engine::GameObject& go = Engine::GameObject::Create("content");
            go.SetLayer(kContentLayer);
            auto& obj = go.AddComponent<Korvane::LevelModules::LevelContents::Crystal>();
            auto& tr = go.AddComponent<CoordinatesAnchor::CoordsTr>();
            obj.coordsGoComponent = &tr;
            tr.SetCoords(coords);
            // Three lines at -14, 0 and 14, one crystal every 10 units: i = 4 lands on the middle
            // line at z = 40.
            tr.SetPosInCoords({double((i % 3) - 1) * 14.0, 0, 10.0 * i});
            auto& c = go.AddComponent<Engine::SphereCollider>();
            c.radius = 2.8f;
            c.isTrigger = true;
        }
        for (int i = 0; i < scenery; ++i) {
            Engine::GameObject& go = Engine::GameObject::Create("scenery");
            // Boxes alternate between the two sides, 4 units apart: i = 3 stands at x = -120, z =
            // 12. They get no content layer, so the detector's mask leaves them out and they only
            // add to the number of colliders in the world.
            go.transform().SetPosition({(i % 2 ? -1.0f : 1.0f) * 120.0f, 0, 4.0f * i});
            auto& box = go.AddComponent<Engine::BoxCollider>();
            box.size = {10, 60, 10};
            box.isTrigger = true;
        }
        Engine::GameObject& carObject = Engine::GameObject::Create("car");
        car = &carObject.AddComponent<CoordinatesAnchor::CoordsTr>();
        car->SetCoords(coords);
        Engine::GameObject& body = Engine::GameObject::Create("detector");
        body.transform().SetParent(&carObject.transform(), false);
        detector = &body.AddComponent<TrackContentDetector>();
        detector->coordsTr = car;
        detector->mask = Engine::Physics::LayerBit(kContentLayer);
        // The handler keeps this object's address, so a RaceWorld must stay where it was built for
        // as long as the detector can raise the event.
        detector->OnDetectEvent.Subscribe([this](auto&) { ++detections; });
    }
    // The reset runs before the members are destroyed, so the detector and its handler go while
    // the counter and the coordinate system still exist.
    ~RaceWorld() { Engine::World::Get().Reset(); }
};

// The first argument is the number of crystals, the second the number of scenery boxes.
void BM_DetectorSweep(benchmark::State& state) {
    RaceWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double z = 0;
    world.detector->Update(); // the first sweep sizes the detector's lists
    // Read after the set-up and the first sweep, so that only allocations of the steady frames are
    // counted.
    const long before = allocations;
    for (auto _ : state) {
        // With 40 crystals the last one is at z = 390 and the car starts over once past 400, about
        // 500 frames per pass.
        z = z > 10.0 * double(state.range(0)) ? 0 : z + 0.8; // about 48 units per second at 60 frames
        world.car->SetPosInCoords({0, 0, z});
        world.detector->Update();
    }
    state.counters["allocations_per_frame"] = double(allocations - before) / double(state.iterations());
    state.counters["detections_per_frame"] = double(world.detections) / double(state.iterations());
}
// The first two cases differ only in scenery, so their gap is the price of colliders the mask
// rejects. The third grows both counts.
BENCHMARK(BM_DetectorSweep)->Args({40, 0})->Args({40, 300})->Args({120, 600})->Unit(benchmark::kMicrosecond);

// A straight track of 10,000 points.
class Straight : public Engine::Component, public Korvane::LevelModules::ISplineBuilder {
public:
    Straight() {
        for (int i = 0; i < 10000; ++i) points_.push_back({0, 0, double(i)});
    }
    // Every list below is this same vector, so all have the same length. Real directions come only
    // from GetNormal, GetTangent and GetBitangent.
    const std::vector<Vector3d>& Points() const override { return points_; }
    const std::vector<Vector3d>& Normals() const override { return points_; }
    const std::vector<Vector3d>& Tangents() const override { return points_; }
    const std::vector<Vector3d>& Bitangents() const override { return points_; }
    const std::vector<Vector3d>& Points_hires() const override { return points_; }
    const std::vector<Vector3d>& Normals_hires() const override { return points_; }
    const std::vector<Vector3d>& Tangents_hires() const override { return points_; }
    const std::vector<Vector3d>& Bitangents_hires() const override { return points_; }
    void GeneratePoints(std::span<const float>) override {}
    // Takes t from 0 to 1 and agrees with the list, whose last point is at z = 9999: t = 0.5 gives
    // 4999.5.
    Vector3d GetPoint(double t) const override { return {0, 0, t * 9999}; }
    Vector3d GetNormal(double, double) const override { return {0, 1, 0}; }
    Vector3d GetTangent(double, double) const override { return {1, 0, 0}; }
    // The track runs along z, so here the bitangent is the direction of travel and the tangent
    // points sideways.
    Vector3d GetBitangent(double, double) const override { return {0, 0, 1}; }
    // A constant, so whatever is drawn from this seed is the same in each run.
    int GetSeed() const override { return 11; }

private:
    std::vector<Vector3d> points_;
};

class Walker : public Korvane::LevelModules::LevelContentGeneratorBase {
public:
    void PreGenerateContent() override {
        BeatWalk();
        CreateEndWall();
    }
};

void BM_BeatWalk(benchmark::State& state) {
    // Three minutes at 44.1 kHz: (7,938,000 / 2048) × 2 spectra, a beat every 0.23 s.
    std::vector<float> beats(std::size_t(7938000 / 2048) * 2, 0.0f);
    // The list has 3875 × 2 = 7750 entries over 180 s, about 0.023 s each. Marking every tenth one
    // gives 775 beats.
    for (std::size_t i = 0; i < beats.size(); i += 10) beats[i] = 1.0f;
    Engine::World::Get().Reset();
    auto& spline = Engine::GameObject::Create("spline").AddComponent<Straight>();
    for (auto _ : state) {
        // Each iteration plans with a new generator, so no plan starts from the results of the
        // last. Building and removing it stay outside the timing.
        state.PauseTiming();
        Engine::World::Get().BeginConstruction();
        auto& g = Engine::GameObject::Create("generator").AddComponent<Walker>();
        // The spline is made once and outlives every generator that points to it.
        g.pointsCreator = &spline;
        g.lines = {-14, 0, 14};
        Engine::World::Get().EndConstruction();
        g.SetBeatMap(beats);
        g.SetTrackLengthInSec(180);
        state.ResumeTiming();
        g.PreGenerateContent();
        benchmark::DoNotOptimize(g.MaxCrystalsCount());
        // Overwritten each time, so the report shows the last iteration's count.
        state.counters["crystals"] = g.MaxCrystalsCount();
        state.PauseTiming();
        // Removed at once, so that generators do not pile up in the world over the iterations.
        Engine::World::Get().DestroyImmediate(g.gameObject());
        // The timer has to run again before the iteration ends, because the library stops a
        // running timer when the loop finishes.
        state.ResumeTiming();
    }
    Engine::World::Get().Reset();
}
BENCHMARK(BM_BeatWalk)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
