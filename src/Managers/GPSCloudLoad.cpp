/*
 * Opens the saved game, then reads it, and reports success or failure through OnLoadingEndEvent.
 * Without a provider that happens before LoadFromCloud returns, so subscribe first.
 */
#include "Managers/GPSCloudLoad.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/SavedGames.h"

namespace Korvane::Managers {

void GPSCloudLoad::LoadFromCloud() {
    Engine::ISavedGamesProvider* service = Engine::SavedGames::Provider();
    if (!service) {
        OnLoadingEndEvent.Invoke(CloudLoadResult{});
        return;
    }
    // The callbacks hold this pointer, which keeps the object alive until the answer comes; it
    // must already be owned by a shared_ptr.
    auto self = shared_from_this();
    service->Open(filename, [self, service](bool opened, const Engine::SavedGame& game) {
        if (!opened) {
            Engine::Log::Info("The saved game " + self->filename + " could not be opened");
            self->OnLoadingEndEvent.Invoke(CloudLoadResult{});
            return;
        }
        service->Read(game, [self, existed = game.exists](bool read, const std::string& bytes) {
            self->OnLoadingEndEvent.Invoke(CloudLoadResult{read, existed, read ? bytes : std::string()});
        });
    });
}

} // namespace Korvane::Managers
