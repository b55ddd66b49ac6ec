#include "Characters/SplineCar.h"
#include "Content/Content.h"
#include "Content/Themes.h"
#include "Engine/Audio/System.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "LevelModules/ContentFixture.h"
#include "LevelModules/TrackContentDetector.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/FmodManager.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/TapsJoystickControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

using namespace ContentTestSupport;
using namespace Korvane::LevelModules::LevelContents;
using Korvane::Characters::SplineCar;
using Korvane::UI::Modules::SplineCarModules::ControlUI;
using Korvane::UI::Modules::SplineCarModules::TapsJoystickControl;

namespace {

constexpr float kLengthSec = 30;
constexpr int kRate = 44100;

// Runs the content plan at the music's time each frame, as the level logic does.
struct PlanRunner : Engine::Component {
    Korvane::LevelModules::LevelContentGeneratorBase* generator = nullptr;
    SoundUtils::AudioPlayer* player = nullptr;
    void Update() override {
        while (generator->TryCreateNext(player->Time_sec())) {
        }
    }
};

// A whole race on a straight track: music on the virtual clock, the beat walk's crystals and
// pillars, the car riding with the music, its detector, and the self-driving demo on the taps.
class AutoplayRace : public ContentWorld {
protected:
    void SetUp() override {
        ContentWorld::SetUp();
        Engine::Audio::System::SetDefaultOutput(Engine::Audio::Output::Virtual);
        Engine::GameObject::Create("FmodManager").AddComponent<SoundUtils::FmodManager>();
        Korvane::Content::RegisterAll();
        ControlUI::SetAutoplay(true);
    }
    void TearDown() override {
        ControlUI::SetAutoplay(false);
        ContentWorld::TearDown();
    }

    struct Result {
        int planned = 0;
        std::set<const LevelContentObj*> crystals;
        int pillarHits = 0;
        std::vector<double> delays; // detection time after the crystal's beat
    };

    Result Race(std::vector<float> beatMap, bool autoplay) {
        ControlUI::SetAutoplay(autoplay);
        auto& player = Engine::GameObject::Create("AudioPlayer").AddComponent<SoundUtils::AudioPlayer>();
        player.SetSound(SoundUtils::FmodManager::fmodSystem->CreateSound(Engine::Audio::DecodedAudio{
            kRate, 1, std::uint32_t(kLengthSec * kRate), std::vector<std::int16_t>(std::size_t(kLengthSec * kRate), 0)}));
        auto& generator = MakeGenerator("LevelMode_Standard", std::move(beatMap), kLengthSec);
        generator.PreGenerateContent();
        auto& runner = Engine::GameObject::Create("Plan").AddComponent<PlanRunner>();
        runner.generator = &generator;
        runner.player = &player;

        auto* car = Engine::Instantiate(Korvane::Content::kDefaultCarTemplate)->GetComponent<SplineCar>();
        car->CoordsGoComponent()->SetCoords(coords);
        car->SetContentManager(manager);
        car->Init(logic, spline, &player);
        Result r;
        r.planned = generator.MaxCrystalsCount();
        car->ContentDetector()->OnDetectEvent.Subscribe([&r, car, &player](LevelContentObj& obj) {
            // What the judge does to a hit object: it leaves the track at once.
            if (auto* crystal = dynamic_cast<Crystal*>(&obj)) {
                const double beat = crystal->CoordsGoComponent()->PosInCoords().z / 999.0 * kLengthSec;
                r.delays.push_back(player.Time_sec() - beat);
                r.crystals.insert(crystal);
                crystal->DestroyCrystal(car);
            } else if (auto* pillar = dynamic_cast<Pillar*>(&obj)) {
                ++r.pillarHits;
                pillar->DestroyPillar(car);
            }
        });

        Engine::World::Get().BeginConstruction();
        auto& root = Engine::GameObject::Create("Controls");
        auto& ui = root.AddComponent<ControlUI>();
        auto& tapsGo = Engine::GameObject::Create("Taps");
        tapsGo.transform().SetParent(&root.transform(), false);
        auto& taps = tapsGo.AddComponent<TapsJoystickControl>();
        taps.controlUI = &ui;
        tapsGo.SetActive(false);
        ui.tapsControl = &taps;
        ui.SetCar(car);
        Engine::World::Get().EndConstruction();

        player.PlayDelayed(2);
        Frames(static_cast<int>((kLengthSec + 2) * 60));
        return r;
    }

    // A beat map of 3000 values with a beat every `step` seconds from `from` to `to`.
    static std::vector<float> BeatsEvery(float step, float from, float to) {
        std::vector<float> map(3000, 0.0f);
        for (float s = from; s < to; s += step) map[static_cast<std::size_t>(std::lround(s / kLengthSec * 2999))] = 1;
        return map;
    }
};

TEST_F(AutoplayRace, CollectsTheCrystalsAndMissesThePillarsInTimeWithTheMusic) {
    // A beat every 0.45 s from 3 s to 27 s: crystals across the lanes, about one in five with a
    // pillar beside it.
    const Result r = Race(BeatsEvery(0.45f, 3.0f, 27.0f), true);
    ASSERT_GT(r.planned, 40);
    EXPECT_GE(static_cast<double>(r.crystals.size()), 0.9 * r.planned);
    EXPECT_EQ(r.pillarHits, 0);
    // Each collected crystal is met just after its beat: the smoothed position trails the music
    // by about a ninth of a second, the sweep reaches a little ahead.
    std::vector<double> d = r.delays;
    std::sort(d.begin(), d.end());
    ASSERT_FALSE(d.empty());
    std::ostringstream summary;
    summary << r.crystals.size() << " of " << r.planned << " crystals; delay min " << d.front() << " median "
            << d[d.size() / 2] << " max " << d.back();
    Engine::Log::Info(summary.str());
    EXPECT_GE(d.front(), 0.0) << summary.str();
    EXPECT_LE(d.back(), 0.25) << summary.str();
}

TEST_F(AutoplayRace, OnDenseBeatsItStillTakesMostAndNeverHitsAPillar) {
    // 0.25 s apart the car cannot follow every change of lane (a step takes about 0.3 s).
    const Result r = Race(BeatsEvery(0.25f, 3.0f, 27.0f), true);
    ASSERT_GT(r.planned, 80);
    EXPECT_GE(static_cast<double>(r.crystals.size()), 0.8 * r.planned) << r.crystals.size() << " of " << r.planned;
    EXPECT_EQ(r.pillarHits, 0);
}

TEST_F(AutoplayRace, WithoutTheDemoTheCarKeepsToTheMiddleLane) {
    const Result r = Race(BeatsEvery(0.45f, 3.0f, 27.0f), false);
    EXPECT_LT(static_cast<double>(r.crystals.size()), 0.6 * r.planned);
}

} // namespace
