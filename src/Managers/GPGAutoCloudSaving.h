#pragma once
#include "Engine/Core/Event.h"
#include "Managers/SingletonMonoBeh.h"
#include "PlayerInfo/PlayerData.h"

#include <functional>
#include <string>

namespace Korvane::Managers {

// Keeps the player record and its saved-game copy in step: download, merge, make current, save,
// upload. One cycle runs at a time; requests made meanwhile run as one more cycle after it.
class GPGAutoCloudSaving : public SingletonMonoBeh<GPGAutoCloudSaving> {
public:
    using RecordHandler = std::function<void(PlayerInfo::PlayerData&)>;

    // Raised after a merge with the downloaded text.
    static inline Engine::Event<const std::string&> OnSyncEnd;

    // onCloudLoaded may change the downloaded record before the merge (the store takes a price
    // off it); onResolved sees the merged record before it becomes current. Both optional.
    static void SyncWithCloud(RecordHandler onCloudLoaded = {}, RecordHandler onResolved = {});
    // The sync after buying something: the price is also taken off the saved-game copy, so the
    // merge (which keeps the larger coin count) cannot give it back.
    static void SyncAfterUnlock(int price);
    // a: the saved-game copy, b: the local record.
    static PlayerInfo::PlayerData ResolveConflicts(const PlayerInfo::PlayerData& a, const PlayerInfo::PlayerData& b);

    // Whether a cycle is running (the settings' spinner, tests).
    static bool IsSyncing();

    void Awake() override;
    void OnDestroy() override;

private:
    int authSubscription_ = 0;
};

} // namespace Korvane::Managers
