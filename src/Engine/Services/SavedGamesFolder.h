#pragma once
#include "Engine/Core/Event.h"
#include "Engine/Services/SavedGames.h"

#include <filesystem>
#include <optional>

namespace Engine {

// Saved games as files in a folder the player chose (one they keep in sync between machines with
// their own tool): KORVANE_CLOUD_DIR, else the preference "CloudFolder". Signed in while the folder
// is set, exists and is writable; a folder that fails later signs out with a message.
class SavedGamesFolder : public ISavedGamesProvider {
public:
    static constexpr const char* prefs_cloudFolder = "CloudFolder";

    // Raised with the reason when a failing folder signs the player out.
    Event<const std::string&> OnSignedOut;

    // The folder now configured, if any.
    static std::optional<std::filesystem::path> ConfiguredFolder();
    // The folder the environment sets for this run, if any: it wins over the preference.
    static std::optional<std::filesystem::path> EnvironmentFolder();
    // Empty when `folder` can hold saved games, else why not.
    static std::string Unusable(const std::filesystem::path& folder);

    void SignIn(std::function<void(bool success)> done) override;
    bool IsSignedIn() const override { return folder_.has_value(); }
    void Open(const std::string& name, std::function<void(bool success, const SavedGame&)> done) override;
    void Read(const SavedGame& game, std::function<void(bool success, const std::string& bytes)> done) override;
    void Commit(const SavedGame& game, const std::string& bytes, std::function<void(bool success)> done) override;
    std::function<bool()> ReachabilityProbe() const override;

private:
    std::filesystem::path FileOf(const SavedGame& game) const;
    void SignOut(const std::string& reason);

    std::optional<std::filesystem::path> folder_;
};

} // namespace Engine
