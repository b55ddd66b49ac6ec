/*
 * Carries a sync through a chain of callbacks: SyncWithCloud either starts a cycle or parks the
 * request in one shared queue, then RunCycle, Merge and Upload hand over to each other through end
 * events. EndCycle closes the cycle and starts a further one for whatever waited. Each path
 * through Merge must reach EndCycle, directly or through Upload, or the queue stays marked as
 * running and later requests only pile up.
 */
#include "Managers/GPGAutoCloudSaving.h"

#include "Engine/Core/Log.h"
#include "Managers/GPGManager.h"
#include "Managers/GPSCloudLoad.h"
#include "Managers/GPSCloudSave.h"
#include "PlayerInfo/PlayerStorage.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Korvane::Managers {
namespace {

using PlayerInfo::PlayerData;
using PlayerInfo::PlayerStorage;

struct Request {
    GPGAutoCloudSaving::RecordHandler onCloudLoaded;
    GPGAutoCloudSaving::RecordHandler onResolved;
};

struct SyncQueue {
    bool running = false;
    std::vector<Request> waiting;
};

SyncQueue& Queue() {
    static SyncQueue queue;
    return queue;
}

void RunCycle(std::vector<Request> requests);

// All parked requests share one cycle. The exchange empties the list first, so requests that
// arrive during that cycle are collected for the one after.
void EndCycle() {
    SyncQueue& queue = Queue();
    queue.running = false;
    if (queue.waiting.empty()) return;
    RunCycle(std::exchange(queue.waiting, {}));
}

void Upload(std::string text) {
    auto save = std::make_shared<GPSCloudSave>();
    save->SetDataToSave(std::move(text));
    save->OnSavingEndEvent.Subscribe([](bool committed) {
        if (!committed) Engine::Log::Warning("The saved game could not be updated; it is tried again at the next sync");
        EndCycle();
    });
    save->SaveToCloud();
}

void Merge(const CloudLoadResult& loaded, const std::vector<Request>& requests) {
    if (!loaded.success) {
        EndCycle();
        return;
    }
    if (!loaded.existed) {
        // The first sync of this saved game: there is nothing to merge, the local record goes up.
        for (const Request& r : requests)
            if (r.onResolved) r.onResolved(PlayerStorage::CurrData());
        Upload(PlayerStorage::GetSerializedData());
        return;
    }
    PlayerData cloud;
    try {
        cloud = PlayerStorage::GetDeserializedData(loaded.text);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The saved game is not a readable save (") + e.what() +
                           "); it is ignored and the local record is unchanged");
        // Nothing is uploaded on this path, so the unreadable copy is left as it is.
        EndCycle();
        return;
    }
    // Payments asked for while this cycle ran are not in its copy either: they come off it too.
    SyncQueue& queue = Queue();
    for (const Request& r : requests)
        if (r.onCloudLoaded) r.onCloudLoaded(cloud);
    // The handler is emptied as it is called, so the next cycle does not take the same price off
    // twice; the request itself stays queued.
    for (Request& r : queue.waiting)
        if (r.onCloudLoaded) std::exchange(r.onCloudLoaded, {})(cloud);
    PlayerData merged = GPGAutoCloudSaving::ResolveConflicts(cloud, PlayerStorage::CurrData());
    for (const Request& r : requests)
        if (r.onResolved) r.onResolved(merged);
    // The record becomes current before the next steps, so the local save and the upload both
    // carry the merged data, including changes made by onResolved.
    PlayerStorage::SetCurrData(std::move(merged));
    PlayerStorage::SaveLocal();
    GPGAutoCloudSaving::OnSyncEnd.Invoke(loaded.text);
    Upload(PlayerStorage::GetSerializedData());
}

void RunCycle(std::vector<Request> requests) {
    // Set before the load starts: without a provider LoadFromCloud raises its end event at once,
    // and setting the flag after that would leave it on for good.
    Queue().running = true;
    auto load = std::make_shared<GPSCloudLoad>();
    load->OnLoadingEndEvent.Subscribe(
        [requests = std::move(requests)](const CloudLoadResult& loaded) { Merge(loaded, requests); });
    load->LoadFromCloud();
}

void AppendDistinct(std::vector<std::string>& out, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
}

} // namespace

bool GPGAutoCloudSaving::IsSyncing() { return Queue().running; }

void GPGAutoCloudSaving::SyncWithCloud(RecordHandler onCloudLoaded, RecordHandler onResolved) {
    // Until a first sign-in attempt has completed, a request is dropped, not queued, and its
    // handlers are not called.
    if (!GPGManager::IsAuthenticated()) return;
    Request request{std::move(onCloudLoaded), std::move(onResolved)};
    SyncQueue& queue = Queue();
    if (queue.running) {
        queue.waiting.push_back(std::move(request));
        return;
    }
    RunCycle({std::move(request)});
}

void GPGAutoCloudSaving::SyncAfterUnlock(int price) {
    // With a price of 30, local coins already at 70 and a copy still at 100, the copy drops to 70
    // and the merge keeps 70 instead of 100.
    SyncWithCloud([price](PlayerData& cloud) { cloud.coins -= price; });
}

// The order of the arguments matters: charactersInfo and favTracks come from b alone. Names keep
// a's order, followed by b's new ones: {x, y} and {y, z} give {x, y, z}.
PlayerData GPGAutoCloudSaving::ResolveConflicts(const PlayerData& a, const PlayerData& b) {
    PlayerData merged;
    merged.coins = std::max(a.coins, b.coins);
    AppendDistinct(merged.unlockedLevels, a.unlockedLevels);
    AppendDistinct(merged.unlockedLevels, b.unlockedLevels);
    AppendDistinct(merged.unlockedCharacters, a.unlockedCharacters);
    AppendDistinct(merged.unlockedCharacters, b.unlockedCharacters);
    merged.charactersInfo = b.charactersInfo;
    merged.favTracks = b.favTracks;
    merged.noAds = a.noAds || b.noAds;
    // The later gift day of the two: a sync must not hand out today's gift again.
    merged.lastGiftDayTicks = std::max(a.lastGiftDayTicks, b.lastGiftDayTicks);
    return merged;
}

void GPGAutoCloudSaving::Awake() {
    authSubscription_ = GPGManager::OnAuth.Subscribe([](bool success) {
        if (success) SyncWithCloud();
    });
}

void GPGAutoCloudSaving::OnDestroy() { GPGManager::OnAuth.Unsubscribe(authSubscription_); }

} // namespace Korvane::Managers
