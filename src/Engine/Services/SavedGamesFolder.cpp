/*
 * Keeps saved games as plain files, one per name, in a configured folder. SignIn checks the folder
 * and stores it in folder_, whose presence is the whole signed-in state; the other operations
 * report failure while it is empty. Open finds out whether a game exists, and its result is then
 * passed to Read or Commit. Callbacks run before the call returns, and a folder found failing is
 * signed out first, so a callback already sees the new state.
 */
#include "Engine/Services/SavedGamesFolder.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/Storage/SafeFile.h"

#include <cstdlib>
#include <unistd.h>

namespace Engine {
std::string SavedGamesFolder::Unusable(const std::filesystem::path& folder) {
    std::error_code ec;
    // The directory test comes first because a writable plain file would pass the access test. The
    // error code keeps a failing lookup from throwing; it counts as a missing folder.
    if (!std::filesystem::is_directory(folder, ec)) return "the saved-games folder " + folder.string() + " does not exist";
    if (::access(folder.c_str(), W_OK) != 0) return "the saved-games folder " + folder.string() + " is not writable";
    return {};
}

std::optional<std::filesystem::path> SavedGamesFolder::EnvironmentFolder() {
    // A variable set to an empty text counts as unset, so the preference still applies.
    if (const char* env = std::getenv("KORVANE_CLOUD_DIR"); env && *env) return std::filesystem::path(env);
    return std::nullopt;
}

std::optional<std::filesystem::path> SavedGamesFolder::ConfiguredFolder() {
    if (auto env = EnvironmentFolder()) return env;
    const std::string chosen = PlayerPrefs::GetString(prefs_cloudFolder);
    if (chosen.empty()) return std::nullopt;
    return std::filesystem::path(chosen);
}

void SavedGamesFolder::SignIn(std::function<void(bool success)> done) {
    // Any earlier sign-in is dropped first, so a failed attempt leaves the player signed out.
    // OnSignedOut isn't raised here; `done` carries the result.
    folder_.reset();
    const auto folder = ConfiguredFolder();
    if (!folder) {
        Log::Info("No saved-games folder is set: playing signed out");
    } else if (const std::string why = Unusable(*folder); !why.empty()) {
        Log::Warning("Not signed in: " + why);
    } else {
        folder_ = *folder;
        Log::Info("Signed in to the saved-games folder " + folder->string());
    }
    if (done) done(folder_.has_value());
}

void SavedGamesFolder::SignOut(const std::string& reason) {
    if (!folder_) return;
    // Cleared before the event, so handlers find IsSignedIn() false. The check above makes a
    // second sign-out silent.
    folder_.reset();
    Log::Error("Signed out of saved games: " + reason + ". Your progress is kept on this machine.");
    OnSignedOut.Invoke(reason);
}

// Needs folder_ to be set: callers test it first.
std::filesystem::path SavedGamesFolder::FileOf(const SavedGame& game) const { return *folder_ / game.name; }

void SavedGamesFolder::Open(const std::string& name, std::function<void(bool, const SavedGame&)> done) {
    SavedGame game{name, false};
    if (!folder_) {
        if (done) done(false, game);
        return;
    }
    // The folder can vanish or turn read-only after sign-in, so it is tested again at each
    // opening.
    if (const std::string why = Unusable(*folder_); !why.empty()) {
        SignOut(why);
        if (done) done(false, game);
        return;
    }
    std::error_code ec;
    // A name with no file is still a successful open, with `exists` false: that is how a first
    // save starts.
    game.exists = std::filesystem::exists(FileOf(game), ec);
    if (done) done(true, game);
}

void SavedGamesFolder::Read(const SavedGame& game, std::function<void(bool, const std::string&)> done) {
    if (!folder_) {
        if (done) done(false, {});
        return;
    }
    // A game never committed reads as empty bytes with success, which keeps "nothing saved yet"
    // apart from a failed read.
    if (!game.exists) {
        if (done) done(true, {});
        return;
    }
    std::string bytes;
    try {
        bytes = SafeFile::ReadAll(FileOf(game));
    } catch (const std::exception& e) {
        // Tells a failing folder from a failing file: the first signs the player out, the second
        // is logged and leaves the sign-in in place.
        if (const std::string why = Unusable(*folder_); !why.empty()) SignOut(why);
        else Log::Error(e.what());
        if (done) done(false, {});
        return;
    }
    if (done) done(true, bytes);
}

void SavedGamesFolder::Commit(const SavedGame& game, const std::string& bytes, std::function<void(bool)> done) {
    if (!folder_) {
        if (done) done(false);
        return;
    }
    // Written beside and renamed over, so a machine reading mid-write sees the old or the new text.
    const bool written = WriteFileAtomically(FileOf(game), bytes);
    // The message is built before SignOut runs, which matters because FileOf reads folder_ and
    // SignOut clears it.
    if (!written) SignOut("the saved game " + FileOf(game).string() + " cannot be written");
    if (done) done(written);
}

std::function<bool()> SavedGamesFolder::ReachabilityProbe() const {
    if (!folder_) return [] { return false; };
    // Captures a copy of the path, not this object, so the probe can run on another thread and
    // outlive a sign-out.
    return [folder = *folder_] { return Unusable(folder).empty(); };
}

} // namespace Engine
