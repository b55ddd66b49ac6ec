/*
 * Turns a finished menu choice into a running level, and an audio file into a track description.
 * The selections go to the menu logic first and the start comes last, since it acts on what was
 * selected.
 */
#include "Logic/LevelChoice.h"

#include "Logic/StartMenuLogic.h"
#include "Managers/MainManager.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Platform/AudioTags.h"

#include <filesystem>

namespace Korvane::Logic {

void StartChosenLevel(StartMenuLogic& logic, const LevelChoice& choice) {
    if (auto* manager = Managers::MainManager::Instance()) manager->ShowLoadingScreen();
    logic.SelectCharacter(choice.character);
    logic.SelectLevel(choice.levelState);
    if (choice.radio) logic.SelectRadio(choice.radio, choice.track);
    else logic.SelectTrack(choice.track);
    logic.SelectMode(choice.mode);
    logic.StartConfiguratedLevel();
}

SoundUtils::AudioTrackInfo TrackFromFile(const std::string& path) {
    if (auto tags = Engine::AudioTags::Read(path)) return {path, tags->title, tags->artist, std::to_string(tags->durationMs)};
    // Without tags, "music/song.mp3" gets the title "song" and the duration "0".
    return {path, Engine::ValidUtf8(std::filesystem::path(path).stem().string()), "", "0"};
}

} // namespace Korvane::Logic
