/*
 * Locates recorded races on disk and loads the ghost for a track and mode. Load takes its path
 * from PathOf, and a file that fails to read or belongs to another race is moved aside and logged,
 * so the caller sees only a usable recording or none.
 */
#include "PlayerInfo/Ghosts.h"

#include "Constants/CommonConstants.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/SafeFile.h"

namespace Korvane::PlayerInfo {

std::filesystem::path Ghosts::Folder() { return Engine::DataFolders::Data() / "ghosts"; }

std::filesystem::path Ghosts::PathOf(const std::string& track, const std::string& mode) {
    return Folder() / (track + "-" + Constants::CommonConstants::ModeName(mode) + ".run");
}

std::filesystem::path Ghosts::LastRacePath() { return Folder() / "last-race.run"; }

std::optional<RunRecording> Ghosts::Load(const std::string& track, const std::string& mode) {
    const auto file = PathOf(track, mode);
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as present and is handled as
    // a damaged ghost below.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return std::nullopt;
    try {
        RunRecording ghost = RunRecording::Read(file);
        // The file name alone is not trusted; a recording copied under another name is thrown into
        // the catch below like a damaged one.
        if (ghost.track != track || ghost.mode != mode) throw RunRecordingError(file.string() + " is another track's ghost");
        return ghost;
    } catch (const std::exception& e) {
        std::string kept;
        // Moving the file can fail as well; the reason then joins the warning, and the race goes
        // on without a ghost.
        try {
            kept = ", kept aside as " + Engine::SafeFile::KeepAside(file, "damaged", Engine::SafeFile::Aside::Move).string();
        } catch (const std::exception& aside) {
            kept = std::string(" (") + aside.what() + ")";
        }
        Engine::Log::Warning(std::string("The ghost is left out: ") + e.what() + kept);
        return std::nullopt;
    }
}

} // namespace Korvane::PlayerInfo
