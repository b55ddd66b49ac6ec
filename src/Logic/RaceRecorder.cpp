/*
 * Keeps one race from its start to the end screen. Begin fills a run with the track's content
 * hash, level, car, mode and clock settings and puts a recorder on the car's steering; Finish adds
 * the result and the steering changes, writes the run and updates the records. With a replay set,
 * Begin feeds the stored steering to the car instead and Finish writes nothing. The replay is
 * shared by the whole process, while the run and its flags belong to one recorder. Begin must come
 * first, as Finish reaches the judge and the car through the references it stores.
 */
#include "Logic/RaceRecorder.h"

#include "Characters/SplineCar.h"
#include "Characters/SteeringTape.h"
#include "Constants/CommonConstants.h"
#include "Constants/PrefsConstants.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/GhostLook.h"
#include "Engine/App/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Templates.h"
#include "Engine/Storage/FileHash.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "LevelModules/TrackContentDetector.h"
#include "Logic/MusicalLevelLogic.h"
#include "Logic/MusicalLevelState.h"
#include "PlayerInfo/Ghosts.h"
#include "SoundUtils/AudioPlayer.h"

namespace Korvane::Logic {
namespace {

using Constants::CommonConstants;

// A function-local static, built on first use, so a replay can be set before a recorder exists and
// each level's recorder finds the same one.
std::optional<PlayerInfo::RunRecording>& ReplaySlot() {
    static std::optional<PlayerInfo::RunRecording> replay;
    return replay;
}

// 0 for a race in a window, whose frames last as long as the machine takes.
double FixedFrameStep() {
    const Engine::Application* app = Engine::Application::Current();
    return app && app->options().headless ? app->options().frameStep : 0.0;
}

bool WriteRun(const PlayerInfo::RunRecording& run, const std::filesystem::path& file) {
    // The folder error is not checked here: if the folder could not be made, Write fails and that
    // is logged. Nothing is thrown, so Finish carries on.
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (run.Write(file)) return true;
    Engine::Log::Error("The race could not be kept as " + file.string());
    return false;
}

} // namespace

void RaceRecorder::SetReplay(std::optional<PlayerInfo::RunRecording> run) { ReplaySlot() = std::move(run); }

// The pointer leads into the shared slot and holds only until the next SetReplay, so Begin copies
// the run.
const PlayerInfo::RunRecording* RaceRecorder::Replay() { return ReplaySlot() ? &*ReplaySlot() : nullptr; }

bool RaceRecorder::IsRecordedMode(const std::string& mode) {
    return mode == CommonConstants::levelArgs_mode_standard || mode == CommonConstants::levelArgs_mode_hard;
}

Characters::SplineCar* RaceRecorder::Ghost() const { return ghost_.get(); }

void RaceRecorder::Begin(MusicalLevelLogic& logic, Characters::SplineCar& car) {
    logic_ = &logic;
    car_ = &car;
    if (const PlayerInfo::RunRecording* replay = Replay()) {
        // A replay comes before the mode check. Returning with recording_ still false is what
        // keeps Finish from writing files or records.
        replaying_ = true;
        run_ = *replay;
        // The clock the steering was keyed by, whatever this machine's own setting.
        SoundUtils::AudioPlayer::SetClockOffset(replay->clockOffset);
        car.SetSteeringTap(std::make_unique<Characters::SteeringReplay>(replay->steering));
        return;
    }
    const MusicalLevelState* state = logic.State();
    if (!state || !IsRecordedMode(logic.GameMode())) return;
    try {
        // Keyed by content, so a renamed or moved file keeps its records and ghost. If the file
        // cannot be read, recording_ stays false and the race goes on unrecorded.
        run_.track = Engine::HashFileContents(state->trackInfo.path);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("This race keeps no record: ") + e.what());
        return;
    }
    // Absolute, as the track list names its files, and valid for a replay started elsewhere.
    std::error_code error;
    // If no absolute path can be formed, the path is kept as given. Normalising works on the text
    // alone: /music/a/../b.ogg becomes /music/b.ogg.
    const std::filesystem::path absolute = std::filesystem::absolute(state->trackInfo.path, error);
    run_.trackPath = error ? state->trackInfo.path : absolute.lexically_normal().string();
    run_.level = logic.LevelTemplateName();
    run_.car = state->character_prefab.name;
    run_.mode = logic.GameMode();
    run_.frameStep = FixedFrameStep();
    run_.clockOffset = SoundUtils::AudioPlayer::ClockOffset();
    car.SetSteeringTap(std::make_unique<Characters::SteeringRecorder>());
    recording_ = true;
    // Recording is already on here, so switching the ghost off only leaves out the second car. An
    // unset preference counts as on.
    if (Engine::PlayerPrefs::GetInt(Constants::PrefsConstants::prefs_ghost_on, 1) != 1) return;
    if (auto ghost = PlayerInfo::Ghosts::Load(run_.track, run_.mode)) SpawnGhost(logic, *ghost);
}

void RaceRecorder::SpawnGhost(MusicalLevelLogic& logic, const PlayerInfo::RunRecording& ghost) {
    // The ghost's own car when this game still has it, else the player's.
    const std::string& name = Engine::Templates::Exists(ghost.car) ? ghost.car : logic.State()->character_prefab.name;
    Engine::GameObject* object = Engine::Templates::Instantiate(name);
    auto* car = object ? object->GetComponent<Characters::SplineCar>() : nullptr;
    // An object without a SplineCar cannot race, so it is destroyed rather than left in the level;
    // the race goes on without a ghost.
    if (!car) {
        if (object) Engine::Destroy(*object);
        return;
    }
    object->SetName("Ghost");
    // The ghost gets this level's coordinates, slide limits, spline and audio player, so its
    // recorded steering plays out on the same road and clock as the race. The limits are set
    // before Init.
    car->SetLevelLogic(&logic);
    car->SetSpectrumFlowComponent(logic.SpectrumFlowObj());
    if (auto* coordsTr = car->CoordsGoComponent()) coordsTr->SetCoords(logic.Coords());
    car->slideMin = logic._slideMin;
    car->slideMax = logic._slideMax;
    car->slideLen = logic._slideLen;
    car->Init(&logic, logic.SplineBuilder(), logic.AudioPlayerObj());
    // It only shows the way: it collects nothing and hits nothing.
    if (auto* detector = car->ContentDetector()) detector->SetEnabled(false);
    car->SetSteeringTap(std::make_unique<Characters::SteeringReplay>(ghost.steering));
    object->AddComponent<Effects::GhostLook>();
    // Stored only once the car is fully wired, so Ghost() stays null when the spawn gave up
    // earlier.
    ghost_ = car;
    Engine::Log::Info("The ghost of a score of " + std::to_string(ghost.result.score) + " races beside the car");
}

std::optional<PlayerInfo::RecordChange> RaceRecorder::Finish() {
    if (finished_) return std::nullopt;
    // Set before the checks, so a second call returns nothing even if the first found no judge.
    // Change() keeps the outcome for later readers.
    finished_ = true;
    const MusicalLevelJudge* judge = logic_ ? logic_->Judge() : nullptr;
    if (!judge) return std::nullopt;
    // Filled in before the recording check, so Run() has a result after a replay too.
    run_.result = {judge->Scores(), judge->Combo(), judge->GetStarsCount(), judge->CrystalsCount(), judge->MaxCrystalsCount()};
    const Characters::SplineCar* car = car_.get();
    // Null when the car is gone or its tap is not a recorder; there is then no steering to keep.
    const auto* recorder = car ? dynamic_cast<const Characters::SteeringRecorder*>(car->SteeringTap()) : nullptr;
    if (!recording_ || !recorder) return std::nullopt;
    run_.steering = recorder->Changes();
    // Written for each recorded race that finishes, best or not.
    WriteRun(run_, PlayerInfo::Ghosts::LastRacePath());

    const MusicalLevelState* state = logic_->State();
    PlayerInfo::FinishedRace race{run_.track,         run_.mode,          run_.result.score, run_.result.stars,
                                  run_.result.combo,  run_.result.crystals, run_.trackPath,
                                  state ? state->trackInfo.title : std::string()};
    auto& records = PlayerInfo::TrackRecords::Shared();
    PlayerInfo::RecordChange change = records.Add(race, PlayerInfo::TrackRecords::Now());
    // A failed save is only logged: the shared records in memory keep the change and the caller
    // still gets it.
    if (!records.Save(PlayerInfo::TrackRecords::DefaultPath())) Engine::Log::Error("The track records could not be saved");
    // Overwritten only by a new best, so this file stays the run to beat. The mode is part of the
    // path, which gives Standard and Hard separate ghosts.
    if (change.newBest) WriteRun(run_, PlayerInfo::Ghosts::PathOf(run_.track, run_.mode));
    change_ = change;
    return change;
}

} // namespace Korvane::Logic
