#pragma once
#include "Engine/Core/Event.h"
#include "Managers/GPSCloudLoad.h"

#include <memory>
#include <string>

namespace Korvane::Managers {

// One upload of a saved game; keep it in a shared pointer while it runs, as a download.
class GPSCloudSave : public std::enable_shared_from_this<GPSCloudSave> {
public:
    // Raised once per upload with whether it was committed.
    Engine::Event<bool> OnSavingEndEvent;

    void SetDataToSave(std::string data) { dataToSave = std::move(data); }
    void SetFilename(std::string name) { filename = std::move(name); }
    void SaveToCloud();

    std::string dataToSave;
    std::string filename = GPSCloudLoad::kDefaultFilename;
};

} // namespace Korvane::Managers
