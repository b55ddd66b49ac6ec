#pragma once
#include "ActionTimelines/ActionQueue.h"
#include "CoordinatesAnchor/CoordsSystem.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Localization.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContentGeneratorBase.h"
#include "LevelModules/LevelContentManager.h"
#include "Logic/IJudgedLevel.h"
#include "Logic/MusicalLevelJudge.h"
#include "SoundUtils/AudioPlayer.h"
#include "SoundUtils/SpectrumFlow.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Logic {

class MusicalLevelState;
class RaceRecorder;
}
namespace Korvane::Characters {
class SplineRacer;
}
namespace Korvane::UI {
class SoundGroupUIFabric_0;
}
namespace Korvane::Logic {

// The one level logic of a level scene: sets the level up from the chosen track and keeps it
// running; also the level's command surface (menu, restart, pause). Themes derive from it.
class MusicalLevelLogic : public Engine::Component, public IJudgedLevel {
public:
    static constexpr double kPlaybackDelaySec = 2.0;
    static constexpr float kRecentreDistance = 2000.0f;

    // Set by the template or scene that builds it.
    Engine::Ref<Engine::Component> splineBuilderMonoBeh;
    Engine::Ref<SoundUtils::SpectrumFlow> _spectrumFlow;
    Engine::Ref<CoordinatesAnchor::CoordsTr> _coordsObserverTr;
    Engine::Ref<SoundUtils::AudioPlayer> _audioPlayerObj;
    Engine::Ref<MusicalLevelJudge> _judge;
    Engine::Ref<LevelModules::LevelContentManager> _contentManager;
    Engine::Ref<LevelModules::LevelContentGeneratorBase> _contentGenerator;
    Engine::Ref<UI::SoundGroupUIFabric_0> _uiFabric;
    float _slideMin = -14;
    float _slideMax = 14;
    float _slideLen = 14;

    MusicalLevelState* State() const;
    void SetState(MusicalLevelState* state);
    const std::string& GameMode() const override { return gameMode_; }
    void SetGameMode(std::string mode) { gameMode_ = std::move(mode); }
    const std::shared_ptr<CoordinatesAnchor::CoordsSystem>& Coords() const { return coords_; }
    virtual LevelModules::ISplineBuilder* SplineBuilder() const { return splineBuilder_; }
    virtual void SetSplineBuilder(LevelModules::ISplineBuilder* builder) { splineBuilder_ = builder; }
    SoundUtils::AudioPlayer* AudioPlayerObj() const override { return _audioPlayerObj.get(); }
    MusicalLevelJudge* Judge() const { return _judge.get(); }
    LevelModules::LevelContentManager* ContentManager() const { return _contentManager.get(); }
    LevelModules::LevelContentGeneratorBase* ContentGenerator() const override { return _contentGenerator.get(); }
    SoundUtils::SpectrumFlow* SpectrumFlowObj() const { return _spectrumFlow.get(); }
    const std::vector<float>& Beatmap() const { return beatmap; }
    const std::vector<float>& Amplitudes() const { return amplitudes; }
    const std::vector<float>& AmplitudesSmooth() const { return amplitudesSmooth; }
    Characters::SplineRacer* Character() const override;
    // The race's records and ghost, once the car is made.
    RaceRecorder* Recorder() const;
    // The raced level's template, as the menu chose it (empty for a level started otherwise).
    std::string LevelTemplateName() const;
    // False when the set-up refused the track and sent the player back to the menu.
    bool Playable() const { return playable_; }

    virtual void GoToMenu();
    virtual void Restart();
    virtual void Pause();
    virtual void UnPause();
    virtual void Init();
    // The track's envelope and beat map, from the analysis cache or its file; false (and the track
    // refused) when the file cannot be analysed.
    bool CreateCurves();
    // Creates the car from the state's template and wires it to the level.
    void SpawnCharacter();
    // Hands the content generator what it plans from and has it plan the whole level.
    void PreGenerateContent(float trackLengthSec);
    void Update() override;

protected:
    // Leaves for the menu with a message the menu shows, when the track cannot make a level.
    void RefuseTrack(const Engine::Phrase& why);

    ActionTimelines::ActionQueue actionsQueue{9999, 9999};
    std::vector<float> beatmap;
    std::vector<float> amplitudes;
    std::vector<float> amplitudesSmooth;

private:
    Engine::Ref<MusicalLevelState> state_;
    Engine::Ref<Characters::SplineRacer> character_;
    Engine::Ref<RaceRecorder> recorder_;
    std::string gameMode_;
    std::shared_ptr<CoordinatesAnchor::CoordsSystem> coords_;
    LevelModules::ISplineBuilder* splineBuilder_ = nullptr;
    bool playable_ = true;
};

} // namespace Korvane::Logic
