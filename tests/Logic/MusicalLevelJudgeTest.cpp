/*
 * Feeds crystals, pillars and other content to a MusicalLevelJudge and checks score, combo, stars,
 * outro, vibration and music volume. The fixture builds a small level with a real car, a silent
 * audio player and a content generator, which the judge reaches through the IJudgedLevel
 * interface. Most tests call OnDetected directly; the last one lets a moving detector raise the
 * event. Tests steer the judge by changing the level's mode or the player's position between hits,
 * since it follows both as they stand at the time.
 */
#include "Characters/SplineRacer.h"
#include "Constants/CommonConstants.h"
#include "Constants/PrefsConstants.h"
#include "Effects/AudioPlayerVolume.h"
#include "Engine/Core/Object.h"
#include "LevelModules/ContentFixture.h"
#include "LevelModules/LevelContents/Room.h"
#include "LevelModules/TrackContentDetector.h"
#include "Logic/IJudgedLevel.h"
#include "Logic/MusicalLevelJudge.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/AudioWorld.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"

#include <string>
#include <vector>

using namespace ContentTestSupport;
using Korvane::Constants::CommonConstants;
using Korvane::LevelModules::LevelContents::Crystal;
using Korvane::LevelModules::LevelContents::LevelContentObj;
using Korvane::LevelModules::LevelContents::Pillar;
using Korvane::Logic::MusicalLevelJudge;

namespace {

// The level as the judge sees it, with a real car, audio player and generator.
struct TestLevel : Engine::Component, Korvane::Logic::IJudgedLevel {
    // Tests assign this in the middle of a race, and the judge's next answer follows the new mode.
    std::string mode = CommonConstants::levelArgs_mode_standard;
    Korvane::Characters::SplineRacer* car = nullptr;
    SoundUtils::AudioPlayer* player = nullptr;
    Korvane::LevelModules::LevelContentGeneratorBase* generator = nullptr;

    const std::string& GameMode() const override { return mode; }
    Korvane::Characters::SplineRacer* Character() const override { return car; }
    SoundUtils::AudioPlayer* AudioPlayerObj() const override { return player; }
    Korvane::LevelModules::LevelContentGeneratorBase* ContentGenerator() const override { return generator; }
};

class JudgeTest : public AudioTestSupport::AudioWorld {
protected:
    static constexpr std::uint32_t kRate = 44100;
    // The outro tests depend on this length: with 20 seconds of sound the last two begin at second
    // 18.
    static constexpr std::uint32_t kSeconds = 20;

    // The order matters: the level's car, generator and player are filled in before the judge
    // receives the level, and the volume effect sits on the same object as the player it controls.
    void SetUp() override {
        AudioWorld::SetUp();
        RegisterTestTemplates();
        coords = std::make_shared<CoordinatesAnchor::CoordsSystem>(2000.0f, true, false, true);
        level = &Engine::GameObject::Create("Level").AddComponent<TestLevel>();
        level->car = &Engine::GameObject::Create("Car").AddComponent<Korvane::Characters::SplineRacer>();
        level->generator =
            &Engine::GameObject::Create("Generator").AddComponent<Korvane::LevelModules::LevelContentGeneratorBase>();
        Engine::GameObject& audio = Engine::GameObject::Create("AudioPlayer");
        level->player = &audio.AddComponent<SoundUtils::AudioPlayer>();
        // Silent stereo sound of 20 * 44100 = 882000 frames, which makes 1764000 samples for the
        // two channels. Only its length and play position matter to these tests.
        level->player->SetSound(Audio().CreateSound(Engine::Audio::DecodedAudio{
            int(kRate), 2, kSeconds * kRate, std::vector<std::int16_t>(std::size_t(kSeconds) * kRate * 2, 0)}));
        volume = &audio.AddComponent<Korvane::Effects::AudioPlayerVolume>();
        volume->_audioPlayerMonoBeh = level->player;
        judge = &Engine::GameObject::Create("Judge").AddComponent<MusicalLevelJudge>();
        // Records the requested milliseconds in place of a device call, so tests can compare both
        // the lengths and their order.
        judge->SetVibrator([this](int ms) { vibrations.push_back(ms); });
        judge->SetLogic(level);
    }

    // The component is dereferenced unchecked, so the named template must carry a Kind. The object
    // shares the fixture's coordinate system and starts at z = 10, a visible place from which a
    // hit can be seen to move it away.
    template <class Kind>
    Kind& Spawn(const char* templateName) {
        Engine::GameObject* go = Engine::Instantiate(templateName);
        auto& obj = *go->GetComponent<Kind>();
        obj.CoordsGoComponent()->SetCoords(coords);
        obj.CoordsGoComponent()->SetPosInCoords({0, 0, 10});
        return obj;
    }
    // Goes straight to the judge with no detector or physics involved, so no frame has to run.
    void Hit(LevelContentObj& obj) { judge->OnDetected(obj); }
    // Each hit gets a fresh crystal, because a judged one has been moved out of sight.
    void HitCrystals(int n) {
        for (int i = 0; i < n; ++i) Hit(Spawn<Crystal>(kCrystal));
    }

    TestSupport::TempHome home; // the vibration setting starts at its default
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords;
    TestLevel* level = nullptr;
    Korvane::Effects::AudioPlayerVolume* volume = nullptr;
    MusicalLevelJudge* judge = nullptr;
    std::vector<int> vibrations;
};

// Each crystal is worth 2 points, so ten give a score and a combo of 20. The pillar brings both to
// zero and ends the clear race, but the number of crystals collected stays at 10.
TEST_F(JudgeTest, CrystalsScoreAndAPillarTakesItAllBack) {
    EXPECT_TRUE(judge->IsClearRace());
    HitCrystals(10);
    EXPECT_EQ(judge->Scores(), 20);
    EXPECT_EQ(judge->Combo(), 20);
    EXPECT_EQ(judge->CrystalsCount(), 10);
    auto& pillar = Spawn<Pillar>(kPillar);
    Hit(pillar);
    EXPECT_EQ(judge->Scores(), 0);
    EXPECT_EQ(judge->Combo(), 0);
    EXPECT_EQ(judge->CrystalsCount(), 10);
    EXPECT_FALSE(judge->IsClearRace());
    EXPECT_EQ(volume->CurrVolume(), 0.0f); // the music drops out and climbs back
    EXPECT_EQ(pillar.CoordsGoComponent()->PosInCoords().y, LevelContentObj::kOutOfSightY);
    // The whole sequence is compared: ten crystal pulses, then one pillar pulse.
    std::vector<int> expected(10, MusicalLevelJudge::kCrystalVibrationMs);
    expected.push_back(MusicalLevelJudge::kPillarVibrationMs);
    EXPECT_EQ(vibrations, expected);
}

// Six crystals give 12 points and the pillar takes them to 0. The crystal after it must show a
// full 2, which proves that no hidden debt is carried below zero.
TEST_F(JudgeTest, APillarNeverLeavesANegativeScore) {
    HitCrystals(6);
    Hit(Spawn<Pillar>(kPillar));
    EXPECT_EQ(judge->Scores(), 0);
    HitCrystals(1);
    EXPECT_EQ(judge->Scores(), 2);
    EXPECT_EQ(judge->Combo(), 2);
}

TEST_F(JudgeTest, FreeAndCinematicRacesScoreNothingButHitsStillShow) {
    // Both modes run on the same judge, so a point wrongly scored in the first pass would still
    // show in the second.
    for (const char* mode : {CommonConstants::levelArgs_mode_free, CommonConstants::levelArgs_mode_cinematic}) {
        level->mode = mode;
        // Without this the second mode would see four pulses where two are expected.
        vibrations.clear();
        auto& crystal = Spawn<Crystal>(kCrystal);
        Hit(crystal);
        auto& pillar = Spawn<Pillar>(kPillar);
        Hit(pillar);
        EXPECT_EQ(crystal.CoordsGoComponent()->PosInCoords().y, LevelContentObj::kOutOfSightY) << mode;
        EXPECT_EQ(pillar.CoordsGoComponent()->PosInCoords().y, LevelContentObj::kOutOfSightY) << mode;
        // The hit's burst is looked up as a child of the car, so the effect shows even though
        // nothing is scored.
        EXPECT_NE(level->car->transform().Find(kBurst), nullptr) << mode;
        EXPECT_EQ(vibrations, (std::vector<int>{40, 500})) << mode;
        EXPECT_EQ(judge->Scores(), 0);
        EXPECT_EQ(judge->Combo(), 0);
        EXPECT_EQ(judge->CrystalsCount(), 0);
        EXPECT_TRUE(judge->IsClearRace());
        // Full volume here means the pillar did not drop the music as it does in a standard race.
        EXPECT_EQ(volume->CurrVolume(), 1.0f);
    }
}

// A plain content object and a room reach the same entry point as crystals and pillars, but must
// neither score nor vibrate.
TEST_F(JudgeTest, OtherContentIsNotJudged) {
    Engine::GameObject& scenery = Engine::GameObject::Create("Arc");
    auto& plain = scenery.AddComponent<LevelContentObj>();
    Hit(plain);
    Engine::GameObject& roomObject = Engine::GameObject::Create("Room");
    Hit(roomObject.AddComponent<Korvane::LevelModules::LevelContents::Room>());
    EXPECT_EQ(judge->Scores(), 0);
    EXPECT_TRUE(vibrations.empty());
}

// The share is the score divided by twice the planned crystals. With 100 planned, 160 of 200 is
// 0.8 and gives three stars, 120 is 0.6 and gives two, 60 is 0.3 and gives one; one point less
// falls to the next lower grade. Three stars also need a clear race: even 200 of 200 gives two
// without it.
TEST_F(JudgeTest, StarsFollowTheShareOfThePlannedCrystalsPoints) {
    struct Case {
        int planned, scores;
        bool clean;
        int stars;
    };
    const Case cases[] = {
        {100, 160, true, 3}, {100, 160, false, 2}, {100, 200, false, 2}, {100, 159, true, 2},
        {100, 120, true, 2}, {100, 119, true, 1}, {100, 60, true, 1},   {100, 59, true, 0},
        {0, 0, true, 0},     // nothing planned: the ratio is not a number
        {10, 20, true, 3},
    };
    for (const Case& c : cases) {
        // Planned count, score and clear flag are set directly, so each case is independent of the
        // one before and needs no hits.
        level->generator->SetMaxCrystalsCount(c.planned);
        judge->SetScores(c.scores);
        judge->SetIsClearRace(c.clean);
        EXPECT_EQ(judge->GetStarsCount(), c.stars) << c.planned << " " << c.scores << " " << c.clean;
        EXPECT_EQ(judge->MaxCrystalsCount(), c.planned);
    }
}

// The two values around second 18 pin the threshold from both sides: 17.9 is still racing, 18.1 is
// the outro.
TEST_F(JudgeTest, TheOutroComesInTheLastTwoSecondsOrAtTheFirstPillarInHard) {
    level->player->SetTime_pcm(kRate * 5);
    EXPECT_FALSE(judge->IsOutro());
    level->player->SetTime_pcm(std::uint32_t(kRate * 17.9));
    EXPECT_FALSE(judge->IsOutro());
    level->player->SetTime_pcm(std::uint32_t(kRate * 18.1));
    EXPECT_TRUE(judge->IsOutro());

    level->player->SetTime_pcm(kRate * 5);
    Hit(Spawn<Pillar>(kPillar));
    EXPECT_FALSE(judge->IsOutro()); // a standard race goes on after a pillar
    // The pillar was hit in standard mode, yet the outro begins as soon as the mode is hard, so
    // the answer is worked out from the mode and the lost clear race at each call.
    level->mode = CommonConstants::levelArgs_mode_hard;
    EXPECT_TRUE(judge->IsOutro());
    // Even at the very start of the sound the outro holds, so in hard mode the pillar alone
    // decides.
    level->player->SetTime_pcm(0);
    EXPECT_TRUE(judge->IsOutro());
}

// The end screen pays what it shows; the display behind it must not count on.
TEST_F(JudgeTest, NothingScoresOnceTheOutroHasBegun) {
    // Three crystals before second 18 give 6 points. The four crystals and the pillar that follow
    // at second 18.5 must leave every value as it was, the clear race included.
    HitCrystals(3);
    level->player->SetTime_pcm(std::uint32_t(kRate * 18.5));
    HitCrystals(4);
    Hit(Spawn<Pillar>(kPillar));
    EXPECT_EQ(judge->Scores(), 6);
    EXPECT_EQ(judge->Combo(), 6);
    EXPECT_EQ(judge->CrystalsCount(), 3);
    EXPECT_TRUE(judge->IsClearRace());

    // Hard: the first pillar ends the race; the next crystal is not scored either.
    level->player->SetTime_pcm(kRate * 5);
    level->mode = CommonConstants::levelArgs_mode_hard;
    // The pillar that ends a hard race is itself still judged and takes the 6 points to 0. Only
    // what comes after it is ignored.
    Hit(Spawn<Pillar>(kPillar));
    EXPECT_EQ(judge->Scores(), 0);
    HitCrystals(2);
    EXPECT_EQ(judge->Scores(), 0);
    EXPECT_EQ(judge->Combo(), 0);
}

// The setting is changed while the judge is in use, so it has to be looked up at the time of a hit
// and not once at the start.
TEST_F(JudgeTest, VibrationFollowsTheSettingAndItsAbsenceIsLogged) {
    Engine::PlayerPrefs::SetInt(Korvane::Constants::PrefsConstants::prefs_vibrationsOn, 0);
    HitCrystals(1);
    Hit(Spawn<Pillar>(kPillar));
    EXPECT_TRUE(vibrations.empty()); // no native call at all
    Engine::PlayerPrefs::SetInt(Korvane::Constants::PrefsConstants::prefs_vibrationsOn, 1);
    HitCrystals(1);
    EXPECT_EQ(vibrations, std::vector<int>{40});

    TestSupport::LogCapture log;
    judge->SetVibrator(nullptr); // as after a failed initialisation
    HitCrystals(2);
    // One error is logged for each of the two crystals, not one for the whole race.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Vibration"), 2);
    // The pillar had brought the score to 0; one crystal and then two more give 3 * 2 = 6.
    EXPECT_EQ(judge->Scores(), 6); // the race goes on
}

// Covers the whole path from the detector's event to the score. The detector may overlap the
// crystal in several frames, yet only one hit may count.
TEST_F(JudgeTest, ADetectedCrystalCountsOnceAsItVanishes) {
    Engine::GameObject& body = Engine::GameObject::Create("Detector");
    // As a child of the car, the detector is carried along when the car's coordinates change.
    body.transform().SetParent(&level->car->transform(), false);
    auto& detector = body.AddComponent<Korvane::LevelModules::TrackContentDetector>();
    auto& carCoords = level->car->gameObject().AddComponent<CoordinatesAnchor::CoordsTr>();
    carCoords.SetCoords(coords);
    detector.coordsTr = &carCoords;
    // Restricts the detector to the content layer.
    detector.mask = Engine::Physics::LayerBit(kContentLayer);
    detector.OnDetectEvent.Subscribe([this](LevelContentObj& obj) { judge->OnDetected(obj); });
    auto& crystal = Spawn<Crystal>(kCrystal);
    // Moved from the default z = 10 to 30, halfway along the drive below.
    crystal.CoordsGoComponent()->SetPosInCoords({0, 0, 30});
    // Steps of one unit with a frame each give the detector a chance to notice the crystal on the
    // way, and the drive ends well past it.
    for (double z = 0; z <= 60; z += 1) {
        carCoords.SetPosInCoords({0, 0, z});
        Frames(1);
    }
    EXPECT_EQ(judge->Scores(), 2);
    EXPECT_EQ(judge->CrystalsCount(), 1);
}

} // namespace
