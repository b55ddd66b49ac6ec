#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "UI/Modules/SplineCarModules/ILevelJudgeView.h"

#include <functional>

namespace Korvane::Effects {
class AudioPlayerVolume;
}
namespace Korvane::LevelModules::LevelContents {
class LevelContentObj;
}

namespace Korvane::Logic {

class IJudgedLevel;

// Keeps the race's score: collected crystals raise score and combo; a pillar costs points, resets
// the combo, spoils the clean race and drops the music for a moment. Every hit vibrates. It also
// tells when the race is in its outro and how many stars it earned. The level interface reads it
// through its view.
class MusicalLevelJudge : public Engine::Component, public UI::Modules::SplineCarModules::ILevelJudgeView {
public:
    static constexpr int kCrystalVibrationMs = 40;
    static constexpr int kPillarVibrationMs = 500;

    // Set by the template or scene that builds it.
    int _scoreCost = 2;   // points per crystal
    int _pillarCost = 20; // points lost per pillar

    int Scores() const override { return scores_; }
    void SetScores(int v) { scores_ = v; }
    int Combo() const override { return combo_; }
    void SetCombo(int v) { combo_ = v; }
    int CrystalsCount() const { return crystalsCount_; }
    void SetCrystalsCount(int v) { crystalsCount_ = v; }
    bool IsClearRace() const { return isClearRace_; }
    void SetIsClearRace(bool v) { isClearRace_ = v; }
    int ScoreCost() const override { return _scoreCost; }
    int PillarCost() const { return _pillarCost; }

    IJudgedLevel* Logic() const;
    // Also takes the music's volume follower from the level's audio player object.
    void SetLogic(IJudgedLevel* logic);

    // The handler of the car's detector.
    void OnDetected(LevelModules::LevelContents::LevelContentObj& obj);
    int GetStarsCount() const override;
    bool IsOutro() const override;
    // Crystals the level's content generator planned (0 without one).
    int MaxCrystalsCount() const override;

    // One vibration, when the settings allow it; a failure is logged and the race goes on.
    void Vibrate(int ms);
    // Connects to the platform's vibration utility (the creation hook calls it).
    void InitVibrator();
    // The platform call a vibration ends in; empty while the utility is unavailable.
    using VibrateCall = std::function<void(int milliseconds)>;
    void SetVibrator(VibrateCall call) { androidUtils = std::move(call); }

    void Awake() override;

private:
    int scores_ = 0;
    int combo_ = 0;
    int crystalsCount_ = 0;
    bool isClearRace_ = true;
    Engine::Ref<Engine::Component> logic_;
    Engine::Ref<Effects::AudioPlayerVolume> volumeSetter;
    VibrateCall androidUtils;
};

} // namespace Korvane::Logic
