#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <chrono>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>

namespace Korvane::LevelModules {
class TrackContentDetector;
}
namespace Korvane::Logic {
class MusicalLevelLogic;
}
namespace Korvane::UI::Modules::SplineCarModules {
class EndScreenUI;
}

namespace Korvane::App {

// Watches a command-line race: counts the pillars the car hits and, once the end screen has paid
// the coins, writes the result as JSON and ends the run (non-zero when the result or the coins
// could not be stored). A radio's races go into one JSON array, written after each of them.
class RaceResult : public Engine::Component {
public:
    std::string path;  // where the JSON goes
    std::string level; // theme name
    // A radio: how many races end the run (0: every race is written until the run is stopped).
    std::optional<int> races;

    // Every race asked for has its result (a radio stopped early: at least one).
    bool Complete() const;

    void Start() override;
    void Update() override;

private:
    // The result of the race that has just reached its end screen.
    nlohmann::ordered_json Result(bool coinsSaved) const;
    // Prints the result and writes `text` to `path`; false when the file cannot be written.
    bool Write(const nlohmann::ordered_json& result, const nlohmann::ordered_json& written) const;
    // Watches the level of the next race from the start.
    void WaitForNextLevel();
    // False when the race replayed a recording and ended on another result (said on stderr).
    bool MatchesReplay() const;

    Engine::Ref<Logic::MusicalLevelLogic> logic_; // the level being watched
    Engine::Ref<LevelModules::TrackContentDetector> detector_;
    Engine::Ref<UI::Modules::SplineCarModules::EndScreenUI> endScreen_; // found once, not searched every frame
    int pillarsHit_ = 0;
    int coinsBefore_ = 0;
    bool levelSeen_ = false;
    bool done_ = false;
    nlohmann::ordered_json radioResults_ = nlohmann::ordered_json::array();
    std::chrono::steady_clock::time_point started_;
};

} // namespace Korvane::App
