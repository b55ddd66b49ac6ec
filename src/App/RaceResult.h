#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <chrono>
#include <string>

namespace Korvane::LevelModules {
class TrackContentDetector;
}
namespace Korvane::UI::Modules::SplineCarModules {
class EndScreenUI;
}

namespace Korvane::App {

// Watches a command-line race: counts the pillars the car hits and, once the end screen has paid
// the coins, writes the result as JSON and ends the run (non-zero when the result or the coins
// could not be stored).
class RaceResult : public Engine::Component {
public:
    std::string path;  // where the JSON goes
    std::string level; // theme name

    void Start() override;
    void Update() override;

private:
    // Prints the result and writes it to `path`; false when the file cannot be written.
    bool Write(bool coinsSaved) const;
    // False when the race replayed a recording and ended on another result (said on stderr).
    bool MatchesReplay() const;

    Engine::Ref<LevelModules::TrackContentDetector> detector_;
    Engine::Ref<UI::Modules::SplineCarModules::EndScreenUI> endScreen_; // found once, not searched every frame
    int pillarsHit_ = 0;
    int coinsBefore_ = 0;
    bool levelSeen_ = false;
    std::chrono::steady_clock::time_point started_;
};

} // namespace Korvane::App
