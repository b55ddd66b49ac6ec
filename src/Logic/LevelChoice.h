#pragma once
#include "Engine/Core/Templates.h"
#include "SoundUtils/AudioTrackInfo.h"

#include <string>

namespace Korvane::Logic {

class StartMenuLogic;

// A complete level configuration as the menus collect it.
struct LevelChoice {
    Engine::TemplateRef character;
    Engine::TemplateRef levelState;
    SoundUtils::AudioTrackInfo track;
    std::string mode;
};

// What the menu does on the mode choice: loading screen, the four choices in order, then start.
void StartChosenLevel(StartMenuLogic& logic, const LevelChoice& choice);

// A track given by its file: title and artist from its tags, else the file name and no artist.
SoundUtils::AudioTrackInfo TrackFromFile(const std::string& path);

} // namespace Korvane::Logic
