#pragma once
#include "Engine/Core/Templates.h"
#include "SoundUtils/AudioTrackInfo.h"

#include <memory>
#include <string>

namespace Korvane::Logic {

class StartMenuLogic;
struct RadioPlan;

// A complete level configuration as the menus collect it.
struct LevelChoice {
    Engine::TemplateRef character;
    Engine::TemplateRef levelState;
    SoundUtils::AudioTrackInfo track;
    std::string mode;
    std::shared_ptr<RadioPlan> radio = nullptr; // set: `track` opens a radio of these tracks
};

// What the menu does on the mode choice: loading screen, the four choices in order, then start.
void StartChosenLevel(StartMenuLogic& logic, const LevelChoice& choice);

// A track given by its file: title and artist from its tags, else the file name and no artist.
SoundUtils::AudioTrackInfo TrackFromFile(const std::string& path);

} // namespace Korvane::Logic
