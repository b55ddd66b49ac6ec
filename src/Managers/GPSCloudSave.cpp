/*
 * Opens the saved game and commits dataToSave to it; a missing provider, a failed open and a
 * failed commit all arrive as false.
 */
#include "Managers/GPSCloudSave.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/SavedGames.h"

namespace Korvane::Managers {

void GPSCloudSave::SaveToCloud() {
    Engine::ISavedGamesProvider* service = Engine::SavedGames::Provider();
    if (!service) {
        OnSavingEndEvent.Invoke(false);
        return;
    }
    auto self = shared_from_this();
    service->Open(filename, [self, service](bool opened, const Engine::SavedGame& game) {
        if (!opened) {
            Engine::Log::Info("The saved game " + self->filename + " could not be opened");
            self->OnSavingEndEvent.Invoke(false);
            return;
        }
        // The text is taken from the object only now, after the open, so it must not be changed
        // while the upload runs.
        service->Commit(game, self->dataToSave, [self](bool committed) { self->OnSavingEndEvent.Invoke(committed); });
    });
}

} // namespace Korvane::Managers
