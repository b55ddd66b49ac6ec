/*
 * Runs a musical level from set-up to exit. Init binds the judge, finds the spline builder, reads
 * the mode, checks the sound and schedules playback; CreateCurves supplies the amplitudes and the
 * beat map, which PreGenerateContent passes to the generator; SpawnCharacter builds the car and
 * connects it to the judge, the spectrum and the interface. A track that can't be played or
 * analysed ends in RefuseTrack, which marks the level unplayable and hands over to the radio or
 * the menu.
 */
#include "Logic/MusicalLevelLogic.h"

#include "Constants/CommonConstants.h"
#include "Engine/Audio/Decoder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Characters/SplineCar.h"
#include "LevelModules/SplineBuilderBase.h"
#include "LevelModules/TrackContentDetector.h"
#include "LevelModules/TrackTooShortError.h"
#include "UI/SoundGroupUIFabric_0.h"
#include "Logic/MenuNotice.h"
#include "Logic/MusicalLevelState.h"
#include "Logic/RaceRecorder.h"
#include "Logic/Radio.h"
#include "Managers/MainManager.h"
#include "SoundUtils/AnalysisCache.h"
#include "SoundUtils/ISpectrumObserver.h"
#include "SoundUtils/LevelTrackAnalysis.h"

#include <typeinfo>

namespace Korvane::Logic {
using Constants::CommonConstants;
using Managers::MainManager;

MusicalLevelState* MusicalLevelLogic::State() const { return state_.get(); }
Characters::SplineRacer* MusicalLevelLogic::Character() const { return character_.get(); }
RaceRecorder* MusicalLevelLogic::Recorder() const { return recorder_.get(); }

std::string MusicalLevelLogic::LevelTemplateName() const {
    const MusicalLevelState* state = State();
    const LevelArgsPtr args = state ? state->GetLevelArgs() : nullptr;
    // A missing state, missing arguments, a missing key and a value of the wrong kind all give an
    // empty name.
    if (!args || !args->contains(CommonConstants::levelArgs_levelPrefab)) return {};
    try {
        return LevelArg<Engine::TemplateRef>(*args, CommonConstants::levelArgs_levelPrefab).name;
    } catch (const std::bad_any_cast&) {
        return {};
    }
}

void MusicalLevelLogic::SetState(MusicalLevelState* state) { state_ = state; }

void MusicalLevelLogic::Init() {
    // Started before the checks below, so the loading screen is also hidden when set-up returns
    // early.
    if (auto* manager = MainManager::Instance()) manager->StartCoroutine(manager->HideLoadingScreenDelayed());
    if (auto* judge = Judge()) judge->SetLogic(this);
    if (auto* component = splineBuilderMonoBeh.get()) {
        splineBuilder_ = dynamic_cast<LevelModules::ISplineBuilder*>(component);
        // A component that is set but is no spline builder is a scene error and throws; an unset
        // one is passed over.
        if (!splineBuilder_) throw std::bad_cast();
    }
    gameMode_ = CommonConstants::levelArgs_mode_standard;
    auto* state = State();
    if (state)
        if (auto args = state->GetLevelArgs()) {
            auto it = args->find(CommonConstants::levelArgs_mode);
            // Without a mode key the standard mode stays; a value that is not a std::string throws
            // std::bad_any_cast.
            if (it != args->end()) gameMode_ = std::any_cast<std::string>(it->second);
        }
    Engine::Log::Info("Level set up in mode " + gameMode_);

    if (!state || !state->sound) {
        const std::string title = state ? state->trackInfo.title : Engine::Localization::Get("track.this_track");
        const std::string& reason = Engine::Audio::LastDecodeFailure();
        RefuseTrack({"track.cannot_play", {title, reason.empty() ? Engine::Localization::Get("track.unreadable") : reason}});
        return;
    }
    auto* player = AudioPlayerObj();
    if (!player) return; // a scene without playback (flow-only scenes)
    player->SetSound(state->sound);
    // A sound with fewer samples than one FFT window is refused before playback is scheduled. The
    // message uses the builder's own minimum where it has one, else the general kMinPoints.
    if (player->Length_pcm() < static_cast<std::uint32_t>(SoundUtils::LevelTrackAnalysis::kFftSize)) {
        const auto* builder = dynamic_cast<const LevelModules::SplineBuilderBase*>(SplineBuilder());
        RefuseTrack(LevelModules::TrackTooShortError::PlayerPhrase(builder ? builder->MinEnvelopeValues()
                                                                            : LevelModules::SplineBuilderBase::kMinPoints));
        return;
    }
    if (auto* spectrum = SpectrumFlowObj()) spectrum->Init();

    // Created only after the track has passed the checks, so coords_ stays null in a refused
    // level.
    coords_ = std::make_shared<CoordinatesAnchor::CoordsSystem>(kRecentreDistance, true, false, true);
    if (auto* observer = _coordsObserverTr.get()) coords_->Observer = &observer->transform();

    // Rewinds first, so the delayed start begins at the first sample.
    player->SetTime_pcm(0);
    player->PlayDelayed(static_cast<float>(kPlaybackDelaySec));
}

// Returns false without a state or when the analysis fails; only the failed analysis refuses the
// track.
bool MusicalLevelLogic::CreateCurves() {
    auto* state = State();
    if (!state) return false;
    if (state->trackAnalysis) {
        // The prepared analysis belongs to the state and is left intact, while the local result
        // further down is moved from.
        amplitudes = state->trackAnalysis->amplitudes;
        beatmap = state->trackAnalysis->beatmap;
        Engine::Log::Info("Level analysis made ahead: " + std::to_string(beatmap.size()) + " beat-map values");
        return true;
    }
    auto analysis = SoundUtils::AnalysisCache::Analyze(state->trackInfo.path);
    if (!analysis) {
        const std::string& reason = Engine::Audio::LastDecodeFailure();
        RefuseTrack({"track.cannot_analyse",
                     {state->trackInfo.title, reason.empty() ? Engine::Localization::Get("track.unreadable") : reason}});
        return false;
    }
    amplitudes = std::move(analysis->amplitudes);
    beatmap = std::move(analysis->beatmap);
    return true;
}

// Needs a state, since the car's template is read from it unchecked.
void MusicalLevelLogic::SpawnCharacter() {
    Engine::GameObject* carObject = State()->character_prefab.Instantiate();
    auto* car = carObject ? carObject->GetComponent<Characters::SplineRacer>() : nullptr;
    // Also reached when the template gives no object at all.
    if (!car) throw std::bad_cast(); // the car template must carry a racer
    character_ = car;
    car->SetLevelLogic(this);
    car->SetSpectrumFlowComponent(SpectrumFlowObj());
    car->SetContentManager(ContentManager());
    if (auto* coordsTr = car->CoordsGoComponent()) coordsTr->SetCoords(Coords());
    // The level, spectrum, content manager, coordinates and slide limits are all set before
    // car->Init, so they are in place when it runs.
    car->slideMin = _slideMin;
    car->slideMax = _slideMax;
    car->slideLen = _slideLen;
    car->Init(this, SplineBuilder(), AudioPlayerObj());
    if (auto* detector = car->ContentDetector(); detector && Judge()) {
        Engine::Ref<MusicalLevelJudge> judge(Judge());
        // The handler holds a reference and tests it at each hit, so hits after the judge is gone
        // are ignored.
        detector->OnDetectEvent.Subscribe([judge](LevelModules::LevelContents::LevelContentObj& obj) {
            if (auto* j = judge.get()) j->OnDetected(obj);
        });
    }
    if (auto* spectrum = SpectrumFlowObj()) SoundUtils::ISpectrumObserver::ConnectAll(*carObject, *spectrum);
    if (auto* fabric = _uiFabric.get()) fabric->CreateModule(car);
    // Other kinds of racer get no recorder, and recorder_ is left as it was.
    if (auto* splineCar = dynamic_cast<Characters::SplineCar*>(car)) {
        recorder_ = &gameObject().AddComponent<RaceRecorder>();
        recorder_->Begin(*this, *splineCar);
    }
}

// The beat map must already be filled by CreateCurves. All inputs are handed over before the
// generator's own PreGenerateContent, which comes last; without a generator nothing happens.
void MusicalLevelLogic::PreGenerateContent(float trackLengthSec) {
    auto* generator = ContentGenerator();
    if (!generator) return;
    if (auto* manager = ContentManager()) manager->audioTrackInfo = State()->trackInfo;
    generator->SetContentManager(ContentManager());
    generator->SetCoords(Coords());
    generator->SetBeatMap(beatmap);
    generator->SetTrackLengthInSec(trackLengthSec);
    generator->PreGenerateContent();
}

void MusicalLevelLogic::RefuseTrack(const Engine::Phrase& why) {
    playable_ = false;
    Engine::Log::Error(Engine::Localization::FallbackText(why));
    // The radio is looked up on the state, not on the level. If there is one, no notice is posted
    // and the menu is not opened.
    if (Radio* radio = State() ? State()->GetComponent<Radio>() : nullptr) {
        radio->TrackRefused(why); // the radio goes on with its next track
        return;
    }
    // Posted before leaving, so the notice is already waiting when the menu appears.
    MenuNotice::Post(why);
    GoToMenu();
}

void MusicalLevelLogic::Update() {
    actionsQueue.UpdateActionQueue();
    // Null until Init gets that far, and updates may run in a level it refused.
    if (coords_) coords_->CheckObserverPos();
}

void MusicalLevelLogic::GoToMenu() {
    auto* manager = MainManager::Instance();
    if (manager) manager->ShowLoadingScreen();
    if (auto* state = State()) state->GoToMenu();
    // The manager runs the coroutine, so hiding the screen does not depend on this level staying
    // alive.
    if (manager) manager->StartCoroutine(manager->HideLoadingScreenDelayed());
}

void MusicalLevelLogic::Restart() {
    if (auto* manager = MainManager::Instance()) manager->ShowLoadingScreen();
    if (auto* state = State()) {
        // The flag is set before the unload begins, so it can already be read when the unload is
        // handled.
        state->SetRestart(true);
        state->UnloadSceneAsync();
    }
}

void MusicalLevelLogic::Pause() {
    if (auto* player = AudioPlayerObj()) player->Pause();
    // UnPause always sets the scale back to 1, so a different scale in use before the pause is not
    // restored.
    Engine::Time::SetTimeScale(0);
}

void MusicalLevelLogic::UnPause() {
    if (auto* player = AudioPlayerObj()) player->UnPause();
    Engine::Time::SetTimeScale(1);
}

} // namespace Korvane::Logic
