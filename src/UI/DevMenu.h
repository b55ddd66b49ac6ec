#pragma once
#include "Engine/Core/Component.h"

#include "SoundUtils/AudioTrackInfo.h"

#include <string>
#include <vector>

namespace Korvane::UI {

// A plain developer menu: choose a theme, a track file and a mode, then start.
class DevMenu : public Engine::Component {
public:
    void Start() override;
    void OnGUI() override;

private:
    std::vector<SoundUtils::AudioTrackInfo> tracks_;
    int theme_ = 0;
    int track_ = 0;
    char trackPath_[1024] = {};
    std::string message_;
};

} // namespace Korvane::UI
