/*
 * Scores the hits reported to it and derives the stars and the outro from the score, the
 * clean-race flag and the playback position. The level is held as a component reference and cast
 * to its interface at each use, so a level that is gone yields defaults. The clean-race flag links
 * the parts: a counted pillar clears it, which caps the stars at two and, in hard mode, starts the
 * outro, after which hits no longer count.
 */
#include "Logic/MusicalLevelJudge.h"

#include "Constants/CommonConstants.h"
#include "Constants/PrefsConstants.h"
#include "Effects/AudioPlayerVolume.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/VibratorUtils.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "LevelModules/LevelContentGeneratorBase.h"
#include "LevelModules/LevelContents/Crystal.h"
#include "LevelModules/LevelContents/Pillar.h"
#include "Logic/IJudgedLevel.h"
#include "SoundUtils/AudioPlayer.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace Korvane::Logic {
using Constants::CommonConstants;
using LevelModules::LevelContents::Crystal;
using LevelModules::LevelContents::Pillar;

void MusicalLevelJudge::Awake() {
    isClearRace_ = true;
    InitVibrator();
}

IJudgedLevel* MusicalLevelJudge::Logic() const { return dynamic_cast<IJudgedLevel*>(logic_.get()); }

void MusicalLevelJudge::SetLogic(IJudgedLevel* logic) {
    // A level that is not a component is stored as null, and Logic() then returns null.
    logic_ = dynamic_cast<Engine::Component*>(logic);
    // Cleared first, so a level without a player does not keep the previous level's follower.
    volumeSetter = nullptr;
    if (!logic) return;
    if (SoundUtils::AudioPlayer* player = logic->AudioPlayerObj())
        volumeSetter = player->gameObject().GetComponent<Effects::AudioPlayerVolume>();
}

// Hits that do not count still destroy the object and vibrate; only the score, the flag and the
// volume drop are skipped.
void MusicalLevelJudge::OnDetected(LevelModules::LevelContents::LevelContentObj& obj) {
    const IJudgedLevel* logic = Logic();
    const std::string mode = logic ? logic->GameMode() : CommonConstants::levelArgs_mode_standard;
    // Once the outro has begun the end screen has shown and paid the result; what the car still
    // rides through must not change the score behind it.
    const bool counts = mode != CommonConstants::levelArgs_mode_free && mode != CommonConstants::levelArgs_mode_cinematic &&
                        !IsOutro();
    Characters::SplineRacer* car = logic ? logic->Character() : nullptr;
    // typeid compares the exact type, so an object of a class derived from Crystal or Pillar
    // matches neither branch.
    if (typeid(obj) == typeid(Crystal)) {
        if (counts) {
            scores_ += _scoreCost;
            // The combo counts points, not hits: at a cost of 2, three crystals in a row make 6.
            combo_ += _scoreCost;
            crystalsCount_ += 1;
        }
        static_cast<Crystal&>(obj).DestroyCrystal(car);
        Vibrate(kCrystalVibrationMs);
    } else if (typeid(obj) == typeid(Pillar)) {
        if (counts) {
            if (Effects::AudioPlayerVolume* volume = volumeSetter.get()) volume->SetCurrVolume(0);
            // The score stops at zero: 14 points less a cost of 20 gives 0.
            scores_ = std::max(0, scores_ - _pillarCost);
            combo_ = 0;
            isClearRace_ = false;
        }
        static_cast<Pillar&>(obj).DestroyPillar(car);
        Vibrate(kPillarVibrationMs);
    }
}

int MusicalLevelJudge::MaxCrystalsCount() const {
    const IJudgedLevel* logic = Logic();
    const LevelModules::LevelContentGeneratorBase* generator = logic ? logic->ContentGenerator() : nullptr;
    return generator ? generator->MaxCrystalsCount() : 0;
}

int MusicalLevelJudge::GetStarsCount() const {
    // With no crystals planned the ratio is not a number and meets no threshold.
    const float r = static_cast<float>(scores_) /
                    (static_cast<float>(MaxCrystalsCount()) * static_cast<float>(_scoreCost));
    // With 100 crystals at 2 points the maximum is 200, so 160 points earn three stars, 120 two
    // and 60 one.
    int stars = r >= 0.8f ? 3 : r >= 0.6f ? 2 : r >= 0.3f ? 1 : 0;
    if (!isClearRace_) stars = std::min(stars, 2);
    return stars;
}

bool MusicalLevelJudge::IsOutro() const {
    const IJudgedLevel* logic = Logic();
    if (!logic) return false;
    // In hard mode the first counted pillar puts the race in its outro, wherever the music is.
    if (logic->GameMode() == CommonConstants::levelArgs_mode_hard && !isClearRace_) return true;
    const SoundUtils::AudioPlayer* player = logic->AudioPlayerObj();
    if (!player) return false;
    const LevelModules::LevelContentGeneratorBase* generator = logic->ContentGenerator();
    const float deadZone = generator ? generator->DeadZone() : LevelModules::LevelContentGeneratorBase::kDefaultDeadZone;
    const float length = player->Length_sec();
    const float played = static_cast<float>(player->Time_pcm()) / static_cast<float>(player->Length_pcm());
    // Compares the seconds left with the dead zone: a 200 s track at 0.95 has 10 s left, which is
    // outro if the dead zone is longer than that.
    return length - length * played < deadZone;
}

void MusicalLevelJudge::Vibrate(int ms) {
    // A missing setting reads as 1, so vibration is on until it is switched off.
    if (Engine::PlayerPrefs::GetInt(Constants::PrefsConstants::prefs_vibrationsOn, 1) != 1) return;
    if (!androidUtils) {
        Engine::Log::Error("Vibration is unavailable");
        return;
    }
    try {
        androidUtils(ms);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Vibration failed: ") + e.what());
    }
}

void MusicalLevelJudge::InitVibrator() {
    try {
        Engine::VibratorUtils::Init();
        // Assigned only once Init has returned without throwing, so a filled call means the
        // utility is ready.
        androidUtils = [](int ms) { Engine::VibratorUtils::Vibrate(ms); };
    } catch (const std::exception& e) {
        androidUtils = nullptr;
        Engine::Log::Error(std::string("Vibration unavailable: ") + e.what());
    }
}

} // namespace Korvane::Logic
