/*
 * Drives a car from MakeCar along a track and across its lanes. In the ride tests a player with
 * silent audio gives a smoothed position, its share of the audio length becomes the track
 * parameter, and that parameter picks the car's point, forward and up directions. The slide tests
 * need neither player nor track: they set a target offset, run frames and read the offset and tilt
 * of the body child.
 */
#include "Characters/SplineCar.h"

#include "CarRig.h"
#include "Characters/CarLife.h"
#include "Characters/CarOutro.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Rotation.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/AudioWorld.h"
#include "Splines/SplineUtils.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using CharacterTestSupport::MakeCar;
using CharacterTestSupport::MakeTrack;
using Korvane::Characters::CarLife;
using Korvane::Characters::CarOutro;
using Korvane::Characters::SplineCar;
using MathUtils::Vector3d;

namespace {

struct ParameterCase {
    const char* name;
    double position;
    double expected; // for 44.1 kHz and 100 s of audio
};

// The floor is 0.3 * 44100 = 13230 samples, a share of 0.003. One sample less still gives the
// floor, while 441000 / 4410000 = 0.1 is the plain share.
const ParameterCase kParameterCases[] = {
    {"BeforePlaybackWaitsAtThePointThreeSecondMark", 0, 13230.0 / 4410000.0},
    {"NegativeSmoothedPositionToo", -5000, 13230.0 / 4410000.0},
    {"JustBeforeTheMark", 13229, 13230.0 / 4410000.0},
    {"PastTheMarkFollowsTheMusic", 441000, 0.1},
    {"AtTheEnd", 4410000, 1.0},
};

class TrackParameter : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(TrackParameter, IsTheSmoothedShareOfTheAudioNeverBeforePointThreeSeconds) {
    EXPECT_DOUBLE_EQ(CarLife::TrackParameter(GetParam().position, 44100, 4410000), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrackParameter, ::testing::ValuesIn(kParameterCases),
                         [](const auto& info) { return std::string(info.param.name); });

void ExpectNear(const Vector3d& a, const Vector3d& b, double eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped.
// The dot is the cosine of half the angle between the two, so the default tolerance lets about
// half a degree through.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b, float eps = 1e-5f) {
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, eps);
}

class SplineCarRide : public AudioTestSupport::AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        // The player first: it smooths its position before the car reads it in the same frame.
        player = &Engine::GameObject::Create("AudioPlayer").AddComponent<SoundUtils::AudioPlayer>();
        // Thirty seconds of silence, 1323000 samples, so a track parameter t stands for 30 * t
        // seconds in the ride tests.
        sound = Audio().CreateSound(Engine::Audio::DecodedAudio{
            44100, 1, 30 * 44100, std::vector<std::int16_t>(30 * 44100, 0)});
        player->SetSound(sound);
        car = &MakeCar(coords);
    }

    // Where the ride must have put the car for the player's current smoothed position.
    double ExpectedT() const {
        // Call this after the frames have run: it reads the player as it stands, so a value taken
        // earlier would name another point of the track.
        return CarLife::TrackParameter(player->Time_pcm_smooth(), player->Frequency(), player->Length_pcm());
    }

    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords =
        std::make_shared<CoordinatesAnchor::CoordsSystem>(2000.0f, true, true, true);
    std::unique_ptr<Korvane::LevelModules::FreeSplineGeometry> track = MakeTrack();
    SoundUtils::AudioPlayer* player = nullptr;
    Engine::Audio::Sound sound;
    SplineCar* car = nullptr;
};

TEST_F(SplineCarRide, FromItsFirstFrameTheCarIsAlive) {
    // No frame has run since SetUp built the car, so the state must be in place before the first
    // one.
    EXPECT_NE(dynamic_cast<CarLife*>(car->CarStateMachine().State().get()), nullptr);
}

TEST_F(SplineCarRide, WaitsAtThePointThreeSecondPointDuringTheStartDelay) {
    car->Init(nullptr, track.get(), player);
    player->PlayDelayed(2);
    const Vector3d wait = track->GetPoint(0.3 / 30.0);
    // At 60 frames a second 110 frames take about 1.83 s, which stays inside the delay of 2 s.
    for (int i = 0; i < 110; ++i) {
        Frames(1);
        ExpectNear(car->CoordsGoComponent()->PosInCoords(), wait, 1e-9);
    }
    // Keeps the loop above meaningful: if both points were the same, a car waiting at the very
    // start of the track would pass as well.
    EXPECT_NE(wait, track->GetPoint(0));
    ExpectSameRotation(car->transform().rotation(),
                       Engine::Rotation::LookRotation(glm::vec3(track->GetBitangent(0.01, 1e-5)),
                                                      glm::vec3(track->GetNormal(0.01, 1e-5))));
}

TEST_F(SplineCarRide, RidesAtTheSmoothedPositionOverTheLengthOnceTheMusicPlays) {
    car->Init(nullptr, track.get(), player);
    player->UnPause();
    Frames(60 * 3);
    const double t = ExpectedT();
    // Three seconds of music out of thirty put the plain share at 0.1. The smoothed one may lag
    // behind it, but by less than 0.3 s, which is 0.01 of the track.
    EXPECT_GT(t, 2.7 / 30.0);
    EXPECT_LT(t, 3.0 / 30.0); // the smoothed position trails the music
    ExpectNear(car->CoordsGoComponent()->PosInCoords(), track->GetPoint(t), 1e-9);
    const glm::vec3 forward(track->GetBitangent(t, 1e-5));
    ExpectSameRotation(car->transform().rotation(),
                       Engine::Rotation::LookRotation(forward, glm::vec3(track->GetNormal(t, 1e-5))));
    EXPECT_NEAR(glm::dot(car->transform().forward(), glm::normalize(forward)), 1.0f, 1e-5f);
}

TEST_F(SplineCarRide, WithoutAPlayerOrATrackTheCarStaysWhereItIs) {
    car->CoordsGoComponent()->SetPosInCoords({1, 2, 3});
    car->Init(nullptr, track.get(), nullptr);
    // Even a ride that waits would put the car on the 0.3 s point, so an unchanged (1, 2, 3) shows
    // that no position was written. The music keeps running into the second half, where only the
    // track is absent.
    player->UnPause();
    Frames(30);
    EXPECT_EQ(car->CoordsGoComponent()->PosInCoords(), Vector3d(1, 2, 3));
    car->Init(nullptr, nullptr, player);
    Frames(30);
    EXPECT_EQ(car->CoordsGoComponent()->PosInCoords(), Vector3d(1, 2, 3));
}

TEST_F(SplineCarRide, APlayerWithoutASoundLeavesTheCarInPlace) {
    auto& empty = Engine::GameObject::Create("EmptyPlayer").AddComponent<SoundUtils::AudioPlayer>();
    car->CoordsGoComponent()->SetPosInCoords({1, 2, 3});
    // Player and track are both given here, so the absent sound alone has to hold the car back.
    car->Init(nullptr, track.get(), &empty);
    Frames(10);
    EXPECT_EQ(car->CoordsGoComponent()->PosInCoords(), Vector3d(1, 2, 3));
}

TEST_F(SplineCarRide, OutroDrivesStraightOnByTheLastStepTurningWithTheTrack) {
    car->Init(nullptr, track.get(), player);
    player->UnPause();
    Frames(60 * 5);
    const Vector3d last = car->CoordsGoComponent()->PosInCoords();
    Frames(1);
    const Vector3d now = car->CoordsGoComponent()->PosInCoords();
    // The outro takes its step as the car's present position minus the one passed in. Hence
    // exactly one frame lies between last and now, and the outro is built before another frame
    // runs.
    auto outro = std::make_shared<CarOutro>(*car, last);
    EXPECT_EQ(outro->Delta(), now - last);
    car->CarStateMachine().SetState(outro);
    Frames(1);
    // The expected parameter comes from the plain playback position, not from the smoothed one
    // that ExpectedT uses, and the directions are interpolated from the track's stored bitangents
    // and normals.
    const double t = CarLife::TrackParameter(player->Time_pcm(), 44100, 30 * 44100);
    const glm::vec3 forward(Splines::SplineUtils::GetCubicSmooth(track->Bitangents(), t));
    const glm::vec3 up(Splines::SplineUtils::GetCubicSmooth(track->Normals(), t));
    ExpectSameRotation(car->transform().rotation(), Engine::Rotation::LookRotation(forward, up));
    const Vector3d moved = car->CoordsGoComponent()->PosInCoords() - now;
    // The length of the last ride step is kept, but its direction is renewed: the car moves along
    // its present forward direction, not along the old delta.
    EXPECT_NEAR(moved.Magnitude(), (now - last).Magnitude(), 1e-6);
    ExpectNear(moved.Normalized(), Vector3d(glm::normalize(forward)), 1e-5);
}

class SplineCarSlide : public TestSupport::WorldFixture {
protected:
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords =
        std::make_shared<CoordinatesAnchor::CoordsSystem>(2000.0f, true, true, true);
};

TEST_F(SplineCarSlide, TargetIsClampedToTheRange) {
    SplineCar& car = MakeCar(coords);
    struct Case {
        float in, out;
    };
    for (Case c : {Case{100, 14}, Case{-100, -14}, Case{14, 14}, Case{-14, -14}, Case{0, 0}, Case{5.5f, 5.5f}}) {
        car.SetSlideOffset(c.in);
        EXPECT_EQ(car.TargetSlideOffset(), c.out) << c.in;
    }
    // NaN compares false with every number, so a clamp made of comparisons can let it through. The
    // call must leave the earlier target alone, which is 5.5 from the last case, so the order of
    // the cases matters.
    car.SetSlideOffset(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(car.TargetSlideOffset(), 5.5f);
}

TEST_F(SplineCarSlide, BodyEasesToTheClampedTargetWithoutPassingIt) {
    SplineCar& car = MakeCar(coords);
    car.slideSpeed = 0.2f;
    Engine::Transform& body = *car.modelContainer;
    // y and z get values of their own so that the end of the test can show that the slide changes
    // x alone.
    body.SetLocalPosition({0, 0.5f, 1});
    Frames(1); // Start keeps the body's own offset
    car.SetSlideOffset(100);
    float previous = 0;
    // Two seconds of frames. Each x must be no less than the one before and no more than 14, which
    // rules out both swinging back and overshooting.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        const float x = body.localPosition().x;
        EXPECT_GE(x, previous);
        EXPECT_LE(x, 14.0f);
        previous = x;
    }
    EXPECT_NEAR(body.localPosition().x, 14.0f, 1e-3f);
    EXPECT_EQ(body.localPosition().y, 0.5f);
    EXPECT_EQ(body.localPosition().z, 1.0f);
    // The root stays on the centre line.
    EXPECT_EQ(car.transform().position(), glm::vec3(0));
}

TEST_F(SplineCarSlide, TiltFromThePositionAtTheEdgeIsTheFullAngle) {
    SplineCar& car = MakeCar(coords);
    car.rotationCoeff = 12;
    car.rotationVector = {0, 1, 0.5f};
    car.useLocalPosToRotation = true;
    Frames(1);
    // Body and target both stand at 14, so there is no slide left and the tilt comes from the
    // position alone. At the edge the share is 14 / 14 = 1, and 12 * (0, 1, 0.5) gives the angles
    // (0, 12, 6).
    car.modelContainer->SetLocalPosition({14, 0, 0});
    car.SetSlideOffset(14);
    Frames(1);
    EXPECT_EQ(car.modelContainer->localPosition(), glm::vec3(14, 0, 0));
    ExpectSameRotation(car.modelContainer->localRotation(), Engine::Rotation::Euler({0, 12, 6}));
}

TEST_F(SplineCarSlide, VelocityTiltYawsIntoTheSlideAndSettles) {
    SplineCar& car = MakeCar(coords);
    car.rotationCoeff = 2;
    Frames(1);
    car.SetSlideOffset(14);
    // After a tenth of a second the body must still show a tilt; the 600 frames below give it ten
    // seconds to come to rest, where the tilt has to be gone. Only the sign of the yaw is tested,
    // so its unit doesn't matter.
    Frames(6);
    const glm::vec3 euler = glm::eulerAngles(car.modelContainer->localRotation());
    EXPECT_GT(euler.y, 0.0f); // sliding right turns the nose right
    Frames(600);
    ExpectSameRotation(car.modelContainer->localRotation(), glm::quat(1, 0, 0, 0), 1e-4f);
}

} // namespace
