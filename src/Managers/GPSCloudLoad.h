#pragma once
#include "Engine/Core/Event.h"

#include <memory>
#include <string>

namespace Korvane::Managers {

// What a download found.
struct CloudLoadResult {
    bool success = false; // the saved game was opened and read
    bool existed = false; // something had been committed under the name before
    std::string text;     // the saved game's bytes as UTF-8 text
};

// One download of a saved game. Keep it in a shared pointer while it runs: the service's answer
// may come on a later frame.
class GPSCloudLoad : public std::enable_shared_from_this<GPSCloudLoad> {
public:
    static constexpr const char* kDefaultFilename = "korvane_save";

    // Raised once per download, also when it failed.
    Engine::Event<const CloudLoadResult&> OnLoadingEndEvent;

    void SetFilename(std::string name) { filename = std::move(name); }
    void LoadFromCloud();

    std::string filename = kDefaultFilename;
};

} // namespace Korvane::Managers
