/*
 * Checks how a Seeker follows a point on a generated spline that runs two seconds ahead of a
 * playing sound. The fixture builds a silent sound, a track from a stepped envelope and a Seeker
 * with two child containers, all wired together before construction ends. Tests start the player,
 * advance frames and compare the seeker's position and rotation in coords with values recomputed
 * from the same builder and the same player time. The closing tests spoil one reference at a time
 * and expect the position to remain as it was.
 */
#include "LevelModules/Seeker.h"

#include "CoordinatesAnchor/CoordsSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "LevelModules/FreeSplineBuilder.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/AudioWorld.h"
#include "Support/LogCapture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

using Korvane::LevelModules::FreeSplineBuilder;
using Korvane::LevelModules::Seeker;
using MathUtils::Vector3d;

namespace {

constexpr int kSeconds = 30;

// Raw pointers here only observe objects created in the world; gtest makes a fresh fixture per
// test, so SetUp fills them anew each time.
class SeekerFlight : public AudioTestSupport::AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        player = &Engine::GameObject::Create("AudioPlayer").AddComponent<SoundUtils::AudioPlayer>();
        // Zero samples are enough, since the tests use the playing time and not the sound itself.
        sound = Audio().CreateSound(
            Engine::Audio::DecodedAudio{44100, 1, kSeconds * 44100, std::vector<std::int16_t>(kSeconds * 44100, 0)});
        player->SetSound(sound);

        builder = &Engine::GameObject::Create("SplineBuilder").AddComponent<FreeSplineBuilder>();
        builder->biScale = Vector3d(1, 1, 1);
        builder->outroLen = 20;
        std::vector<float> envelope(kSeconds * 32);
        // Integer division makes steps of 40 entries cycling through 0.3, 0.5 and 0.7; entry 85
        // gives 85 / 40 = 2, hence 0.7. The changing level keeps the track from being uniform.
        for (std::size_t i = 0; i < envelope.size(); ++i) envelope[i] = 0.3f + 0.2f * float((i / 40) % 3);
        builder->GeneratePoints(envelope);

        // References must be in place before EndConstruction, because the Seeker examines its
        // pointsCreator as it is created.
        Engine::World::Get().BeginConstruction();
        auto& go = Engine::GameObject::Create("Seeker");
        seeker = &go.AddComponent<Seeker>();
        coordsTr = &go.AddComponent<CoordinatesAnchor::CoordsTr>();
        small = &Engine::GameObject::Create("S").transform();
        large = &Engine::GameObject::Create("L").transform();
        small->SetParent(&go.transform(), false);
        large->SetParent(&go.transform(), false);
        seeker->audioPlayer = player;
        seeker->pointsCreator = builder;
        seeker->coordsTr = coordsTr;
        seeker->offset_sec = 2;
        seeker->s_contrainer = small;
        seeker->l_contrainer = large;
        seeker->s_containerRotCoeff = 0.5f;
        seeker->l_containerRotCoeff = -0.25f;
        Engine::World::Get().EndConstruction();
        coordsTr->SetCoords(coords);
    }

    // Position on the track as a fraction of the sound, with the same 2 seconds as offset_sec: at
    // 13 s it is 15 / 30 = 0.5. It is not clamped, so it passes 1 during the last two seconds.
    double Ahead() const { return (player->Time_sec() + 2.0) / kSeconds; }

    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords =
        std::make_shared<CoordinatesAnchor::CoordsSystem>(2000.0f, true, false, true);
    SoundUtils::AudioPlayer* player = nullptr;
    Engine::Audio::Sound sound;
    FreeSplineBuilder* builder = nullptr;
    Seeker* seeker = nullptr;
    CoordinatesAnchor::CoordsTr* coordsTr = nullptr;
    Engine::Transform* small = nullptr;
    Engine::Transform* large = nullptr;
};

TEST_F(SeekerFlight, EachFrameItCoversHalfTheWayToItsPointAheadOfTheMusic) {
    player->UnPause();
    Frames(60 * 5);
    const Vector3d before = coordsTr->PosInCoords();
    Frames(1);
    // Read after the frame, so that the player time matches the one the seeker just used. If the
    // target moves d per frame, the gap left after each halving settles near d, as (d + d) / 2 =
    // d.
    const Vector3d target = builder->GetPoint(Ahead());
    const Vector3d expected = (before + target) * 0.5;
    EXPECT_NEAR((coordsTr->PosInCoords() - expected).Magnitude(), 0.0, 1e-6);
    // Chasing a point that moves on, it trails it by a little and stays ahead of the music.
    EXPECT_LT((coordsTr->PosInCoords() - target).Magnitude(), 20.0);
    EXPECT_GT(coordsTr->PosInCoords().z, builder->GetPoint(player->Time_sec() / kSeconds).z + 10.0);
}

TEST_F(SeekerFlight, TurnsHalfwayTowardsTheTracksHeadingEachFrame) {
    player->UnPause();
    Frames(60 * 5);
    const glm::quat before = coordsTr->RotationInCoords();
    Frames(1);
    const double c = Ahead();
    glm::quat target = Engine::Rotation::LookRotation(static_cast<glm::vec3>(builder->GetBitangent(c, 1e-5)),
                                                      static_cast<glm::vec3>(builder->GetNormal(c, 1e-5)));
    // A quaternion and its negative are the same rotation. Without the flip the blend could run
    // the long way round and miss the halfway heading.
    if (glm::dot(before, target) < 0) target = -target;
    const glm::quat expected = glm::normalize(before + (target - before) * 0.5f);
    // The absolute value accepts either sign of the same rotation; 1 means the two agree.
    EXPECT_NEAR(std::fabs(glm::dot(coordsTr->RotationInCoords(), expected)), 1.0f, 1e-5f);
    const glm::vec3 forward = coordsTr->RotationInCoords() * glm::vec3(0, 0, 1);
    EXPECT_GT(glm::dot(forward, glm::normalize(static_cast<glm::vec3>(builder->GetBitangent(c, 1e-5)))), 0.999f);
}

TEST_F(SeekerFlight, ItsContainersRollWithItsSidewaysPosition) {
    player->UnPause();
    Frames(60 * 8);
    const float x = static_cast<float>(coordsTr->PosInCoords().x);
    // Near x = 0 both rolls would be close to zero and the checks below would pass with any
    // coefficient.
    ASSERT_GT(std::fabs(x), 1.0f) << "the test track winds sideways";
    const glm::quat s = small->localRotation(), l = large->localRotation();
    EXPECT_NEAR(std::fabs(glm::dot(s, Engine::Rotation::Euler({0, 0, x * 0.5f}))), 1.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(glm::dot(l, Engine::Rotation::Euler({0, 0, x * -0.25f}))), 1.0f, 1e-5f);
}

TEST_F(SeekerFlight, PastTheTracksEndItStaysOnItAndKeepsItsHeading) {
    player->UnPause();
    player->SetTime_sec(kSeconds - 1.5f); // its point ahead lies beyond the end
    // Starting from 28.5 s, the point ahead is already at 30.5 / 30, just over 1. Forty halvings
    // shrink the remaining gap about 10^12 times, so the seeker has settled on the end.
    Frames(40);
    ASSERT_GT(Ahead(), 1.0);
    const Vector3d end = builder->GetPoint(1.0);
    EXPECT_LT((coordsTr->PosInCoords() - end).Magnitude(), 1.0);
    const glm::vec3 forward = coordsTr->RotationInCoords() * glm::vec3(0, 0, 1);
    EXPECT_FALSE(std::isnan(forward.x));
    EXPECT_GT(forward.z, 0.5f);
}

TEST_F(SeekerFlight, WithoutATrackOrAPlayerItStaysWhereItIs) {
    // A position away from the origin shows that the seeker neither moves nor resets it.
    coordsTr->SetPosInCoords({1, 2, 3});
    seeker->audioPlayer = nullptr;
    player->UnPause();
    Frames(30);
    EXPECT_EQ(coordsTr->PosInCoords(), Vector3d(1, 2, 3));

    // GeneratePoints is never called on this builder, so the reference is valid but there is no
    // track to follow.
    auto& unbuilt = Engine::GameObject::Create("Unbuilt").AddComponent<FreeSplineBuilder>();
    Engine::World::Get().BeginConstruction();
    auto& other = Engine::GameObject::Create("Other").AddComponent<Seeker>();
    auto& otherTr = other.gameObject().AddComponent<CoordinatesAnchor::CoordsTr>();
    other.audioPlayer = player;
    other.pointsCreator = &unbuilt;
    other.coordsTr = &otherTr;
    Engine::World::Get().EndConstruction();
    otherTr.SetCoords(coords);
    otherTr.SetPosInCoords({4, 5, 6});
    Frames(30);
    EXPECT_EQ(otherTr.PosInCoords(), Vector3d(4, 5, 6));
}

TEST_F(SeekerFlight, APointsCreatorThatIsNoSplineBuilderIsRefusedWhenCreated) {
    TestSupport::LogCapture log;
    Engine::World::Get().BeginConstruction();
    auto& broken = Engine::GameObject::Create("Broken").AddComponent<Seeker>();
    auto& brokenTr = broken.gameObject().AddComponent<CoordinatesAnchor::CoordsTr>();
    broken.audioPlayer = player;
    // An AudioPlayer can be assigned to this field but is not a spline builder, so the mismatch
    // shows up only at run time, when the cast fails.
    broken.pointsCreator = player;
    broken.coordsTr = &brokenTr;
    Engine::World::Get().EndConstruction();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "bad_cast"), 1);
    player->UnPause();
    Frames(10);
    EXPECT_EQ(brokenTr.PosInCoords(), Vector3d(0, 0, 0));
}

} // namespace
