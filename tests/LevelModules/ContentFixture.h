#pragma once
#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContentGeneratorBase.h"
#include "LevelModules/LevelContentManager.h"
#include "LevelModules/LevelContents/Crystal.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "LevelModules/LevelContents/Pillar.h"
#include "Logic/MusicalLevelLogic.h"
#include "Support/WorldFixture.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ContentTestSupport {

// A straight track along +z, one unit between coarse points; the normal may lean forward so the
// pillar test (normal z below 0.3) can be switched off.
class StraightSpline : public Engine::Component, public Korvane::LevelModules::ISplineBuilder {
public:
    explicit StraightSpline(int points = 1000, int seed = 7, double normalZ = 0) : seed_(seed) {
        normal_ = Vector3d(0, std::sqrt(1 - normalZ * normalZ), normalZ);
        for (int i = 0; i < points; ++i) {
            points_.push_back({0, 0, double(i)});
            normals_.push_back(normal_);
            tangents_.push_back({1, 0, 0});
            bitangents_.push_back({0, 0, 1});
        }
    }
    const std::vector<Vector3d>& Points() const override { return points_; }
    const std::vector<Vector3d>& Normals() const override { return normals_; }
    const std::vector<Vector3d>& Tangents() const override { return tangents_; }
    const std::vector<Vector3d>& Bitangents() const override { return bitangents_; }
    const std::vector<Vector3d>& Points_hires() const override { return points_; }
    const std::vector<Vector3d>& Normals_hires() const override { return normals_; }
    const std::vector<Vector3d>& Tangents_hires() const override { return tangents_; }
    const std::vector<Vector3d>& Bitangents_hires() const override { return bitangents_; }
    void GeneratePoints(std::span<const float>) override {}
    Vector3d GetPoint(double t) const override { return {0, 0, t * double(points_.size() - 1)}; }
    Vector3d GetNormal(double, double) const override { return normal_; }
    Vector3d GetTangent(double, double) const override { return {1, 0, 0}; }
    Vector3d GetBitangent(double, double) const override { return {0, 0, 1}; }
    int GetSeed() const override { return seed_; }

private:
    int seed_;
    Vector3d normal_;
    std::vector<Vector3d> points_, normals_, tangents_, bitangents_;
};

// The straight track, banked: its normal turned about the travel by `bank` radians.
class BankedSpline : public StraightSpline {
public:
    explicit BankedSpline(double bank) : normal_(std::sin(bank), std::cos(bank), 0) {}
    Vector3d GetNormal(double, double) const override { return normal_; }

private:
    Vector3d normal_;
};

inline constexpr int kContentLayer = 8;
inline constexpr const char* kCrystal = "Test_Crystal";
inline constexpr const char* kPillar = "Test_Pillar";
inline constexpr const char* kWall = "Test_EndWall";
inline constexpr const char* kBurst = "Test_Burst";

// How many of each kind the templates have built.
inline int crystalsBuilt = 0;
inline int pillarsBuilt = 0;

// A content object: its kind on the root with a coordinate component and a trigger sphere.
template <class Kind>
void BuildContent(Engine::GameObject& root) {
    if constexpr (std::is_same_v<Kind, Korvane::LevelModules::LevelContents::Crystal>) ++crystalsBuilt;
    else ++pillarsBuilt;
    root.SetLayer(kContentLayer);
    auto& obj = root.AddComponent<Kind>();
    obj.coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
    auto& collider = root.AddComponent<Engine::SphereCollider>();
    collider.radius = 1.0f;
    collider.isTrigger = true;
    if constexpr (std::is_same_v<Kind, Korvane::LevelModules::LevelContents::Crystal>) obj.effect_prefab = {kBurst};
}

inline void RegisterTestTemplates() {
    using namespace Korvane::LevelModules::LevelContents;
    Engine::Templates::Register(kCrystal, BuildContent<Crystal>);
    Engine::Templates::Register(kPillar, BuildContent<Pillar>);
    Engine::Templates::Register(kWall, [](Engine::GameObject& root) {
        root.AddComponent<LevelContentObj>().coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
    });
    Engine::Templates::Register(kBurst, [](Engine::GameObject&) {});
}

// A generator whose planning runs the beat walk and the end wall, and which records what it planned.
class WalkingGenerator : public Korvane::LevelModules::LevelContentGeneratorBase {
public:
    struct Planned {
        std::string kind;
        float t_sec;
        float offset;
        bool operator==(const Planned&) const = default;
    };
    std::vector<Planned> planned;
    std::vector<int> walkedIndices;

    void PreGenerateContent() override {
        BeatWalk([this](int i, float, float) { walkedIndices.push_back(i); });
        CreateEndWall();
    }
    void CreateCrystal(float t, float t_sec, float offset) override {
        planned.push_back({"crystal", t_sec, offset});
        LevelContentGeneratorBase::CreateCrystal(t, t_sec, offset);
    }
    void CreatePillar(float t, float t_sec, float offset) override {
        planned.push_back({"pillar", t_sec, offset});
        LevelContentGeneratorBase::CreatePillar(t, t_sec, offset);
    }
    std::vector<Planned> Of(const std::string& kind) const {
        std::vector<Planned> out;
        for (const auto& p : planned)
            if (p.kind == kind) out.push_back(p);
        return out;
    }
};

// A level with a straight track, a content register, a level logic for the mode and a generator
// wired as the level logic would wire it.
class ContentWorld : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTestTemplates();
        crystalsBuilt = pillarsBuilt = 0;
        coords = std::make_shared<CoordinatesAnchor::CoordsSystem>(2000.0f, true, false, true);
    }

    WalkingGenerator& MakeGenerator(const std::string& mode, std::vector<float> beatMap, float lengthSec,
                                    int seed = 7, double normalZ = 0, int points = 1000) {
        spline = &Engine::GameObject::Create("Spline").AddComponent<StraightSpline>(points, seed, normalZ);
        return MakeGeneratorOn<WalkingGenerator>(mode, std::move(beatMap), lengthSec);
    }

    // A generator of kind G on `spline`, with a level logic for the mode and a content register;
    // `configure` sets the kind's own values before Awake, as its template would.
    template <class G>
    G& MakeGeneratorOn(const std::string& mode, std::vector<float> beatMap, float lengthSec,
                       const std::function<void(G&)>& configure = {}) {
        logic = &Engine::GameObject::Create("LevelLogic").AddComponent<Korvane::Logic::MusicalLevelLogic>();
        logic->SetGameMode(mode);
        manager = &Engine::GameObject::Create("Content").AddComponent<Korvane::LevelModules::LevelContentManager>();
        Engine::World::Get().BeginConstruction(); // set by its template first, then Awake
        auto& g = Engine::GameObject::Create("Generator").AddComponent<G>();
        g.pointsCreator = spline;
        g._levelLogic = logic;
        g.lines = {-14, 0, 14};
        g.crystal_prefab = {kCrystal};
        g.pillar_prefab = {kPillar};
        g.endWall_prefab = {kWall};
        if (configure) configure(g);
        Engine::World::Get().EndConstruction();
        g.SetContentManager(manager);
        g.SetCoords(coords);
        g.SetBeatMap(std::move(beatMap));
        g.SetTrackLengthInSec(lengthSec);
        return g;
    }

    // Runs the plan up to time t (every due time, as many calls as needed).
    static void RunPlanTo(Korvane::LevelModules::LevelContentGeneratorBase& g, float t) {
        while (g.TryCreateNext(t)) {
        }
    }

    template <class Kind>
    std::vector<Kind*> Live() const {
        std::vector<Kind*> out;
        for (auto* obj : manager->ContentObjects())
            if (typeid(*obj) == typeid(Kind)) out.push_back(static_cast<Kind*>(obj));
        return out;
    }

    // A beat map of `count` values over `lengthSec` with positive values at the given seconds.
    static std::vector<float> BeatsAt(std::initializer_list<float> seconds, float lengthSec, int count) {
        std::vector<float> map(static_cast<std::size_t>(count), 0.0f);
        for (float s : seconds) map[static_cast<std::size_t>(std::lround(s / lengthSec * float(count - 1)))] = 1.0f;
        return map;
    }

    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords;
    StraightSpline* spline = nullptr;
    Korvane::Logic::MusicalLevelLogic* logic = nullptr;
    Korvane::LevelModules::LevelContentManager* manager = nullptr;
};

} // namespace ContentTestSupport
