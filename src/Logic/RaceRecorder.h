#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "PlayerInfo/RunRecording.h"
#include "PlayerInfo/TrackRecords.h"

#include <optional>
#include <string>

namespace Korvane::Characters {
class SplineCar;
}

namespace Korvane::Logic {

class MusicalLevelLogic;

// A race's records and ghost. When the car is made it names the track by its contents, records the
// car's steering (Standard and Hard races) and sets the track's ghost beside the car; when the end
// screen shows, it updates the track's record and keeps the run as the ghost if it was the best.
// In a replay it steers the car from the recording instead, and keeps nothing.
class RaceRecorder : public Engine::Component {
public:
    // For the whole run (`korvane --replay`): every level replays this recording.
    static void SetReplay(std::optional<PlayerInfo::RunRecording> run);
    static const PlayerInfo::RunRecording* Replay();
    // Whether a mode's races are recorded and have records.
    static bool IsRecordedMode(const std::string& mode);

    void Begin(MusicalLevelLogic& logic, Characters::SplineCar& car);
    // Once, when the end screen shows: what the race did to its record; none in a replay, in a mode
    // without records, or for a track whose file could not be read.
    std::optional<PlayerInfo::RecordChange> Finish();

    // What Finish did to the record, once it has.
    const std::optional<PlayerInfo::RecordChange>& Change() const { return change_; }
    bool IsReplay() const { return replaying_; }
    Characters::SplineCar* Ghost() const;
    // The race as recorded so far (its result once finished).
    const PlayerInfo::RunRecording& Run() const { return run_; }

private:
    void SpawnGhost(MusicalLevelLogic& logic, const PlayerInfo::RunRecording& ghost);

    Engine::Ref<MusicalLevelLogic> logic_;
    Engine::Ref<Characters::SplineCar> car_;
    Engine::Ref<Characters::SplineCar> ghost_;
    PlayerInfo::RunRecording run_;
    std::optional<PlayerInfo::RecordChange> change_;
    bool recording_ = false;
    bool replaying_ = false;
    bool finished_ = false;
};

} // namespace Korvane::Logic
