/*
 * Keeps the title-sorted catalogue in static vectors and fills it either at once on the calling
 * thread or through one background worker. Scan jobs wait in a queue; the worker feeds each part
 * of the finder's answer to a builder only it uses and leaves whole snapshots in a single slot.
 * Update takes the slot on the main thread and swaps tracks and keys in together. One mutex guards
 * the queue, the slot and the flags, while the catalogue itself has no lock and belongs to the
 * main thread.
 */
#include "SoundUtils/TrackFinder.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/AudioFinder.h"
#include "SoundUtils/CatalogueBuilder.h"

#include <unicode/locid.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace SoundUtils {

std::vector<AudioTrackInfo> TrackFinder::_tracksData;
std::vector<TrackSearch::Keys> TrackFinder::searchKeys_;
unsigned TrackFinder::version_ = 0;

namespace {

// Cuts the flat answer into groups of four: 8 strings give two tracks, 9 throw, none give an empty
// list. One empty title rejects the whole answer, so a caller never gets half of it.
std::vector<AudioTrackInfo> TracksFromAnswer(const std::vector<std::string>& answer) {
    if (answer.size() % 4 != 0)
        throw std::runtime_error("the audio finder answered " + std::to_string(answer.size()) +
                                 " strings, not four per track");
    std::vector<AudioTrackInfo> tracks;
    tracks.reserve(answer.size() / 4);
    for (std::size_t i = 0; i < answer.size(); i += 4) {
        if (answer[i + 1].empty()) throw std::runtime_error("the track " + answer[i] + " has no title");
        tracks.push_back({answer[i], answer[i + 1], answer[i + 2], answer[i + 3]});
    }
    return tracks;
}

struct Catalogue {
    std::vector<AudioTrackInfo> tracks;
    std::vector<TrackSearch::Keys> keys;
};

// One worker thread that runs scan jobs in order and leaves sorted snapshots for the main thread.
class BackgroundScan {
public:
    struct Job {
        std::vector<std::filesystem::path> folders;
        std::optional<std::vector<AudioTrackInfo>> base; // start from these; nothing continues the last job's
    };

    ~BackgroundScan() { Stop(); }

    // Whether a job is queued or running, or a snapshot waits.
    bool Busy() {
        // A snapshot not yet taken counts as busy too, because the catalogue is still behind the
        // worker's builder until Update adopts it.
        std::lock_guard lock(mutex_);
        return running_ || !jobs_.empty() || result_.has_value();
    }
    int Count() const { return count_; }

    void Enqueue(Job job) {
        std::lock_guard lock(mutex_);
        // Stop leaves the flag set, so it is cleared here or a new worker would return at once.
        // After Stop has joined the old thread it is no longer joinable, and the next line starts
        // another.
        stop_ = false;
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_one();
    }

    std::optional<Catalogue> Take() {
        std::lock_guard lock(mutex_);
        std::optional<Catalogue> result = std::move(result_);
        // A moved-from optional still holds a value; without the reset Busy would stay true and
        // the next Update would adopt an emptied catalogue.
        result_.reset();
        return result;
    }

    void Stop() {
        {
            // The lock ends with this block, before the join: the worker needs the mutex to see
            // the flag and would otherwise never finish.
            std::lock_guard lock(mutex_);
            stop_ = true;
            jobs_.clear();
            wake_.notify_one();
        }
        if (thread_.joinable()) thread_.join();
        std::lock_guard lock(mutex_);
        // Drops a snapshot published before the stop, so a later Update cannot adopt a cancelled
        // scan.
        result_.reset();
        running_ = false;
    }

private:
    static constexpr auto kPublishEvery = std::chrono::milliseconds(250);

    void Run() {
        // Lives as long as the worker thread, which is how a job without a base adds to the tracks
        // of the job before it.
        std::unique_ptr<CatalogueBuilder> builder;
        while (true) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
                if (stop_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                // Set under the same lock that takes the job off the queue, so Busy never sees a
                // gap between queued and running.
                running_ = true;
            }
            // Read before RunJob, which gives the base away; an emptied base would make an added
            // folder look like a full scan.
            const bool fullScan = job.base && job.base->empty();
            try {
                if (!builder) builder = std::make_unique<CatalogueBuilder>(TrackFinder::SortLocale());
                RunJob(job, *builder);
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("Finding the music failed: ") + e.what());
                if (builder && fullScan) builder->Clear(); // a failed full scan lists nothing
                // Publishes after a failure as well: a failed full scan delivers an empty
                // catalogue, a failed folder keeps what was gathered until then.
                if (builder) Publish(*builder);
            }
            std::lock_guard lock(mutex_);
            running_ = false;
        }
    }

    void RunJob(Job& job, CatalogueBuilder& builder) {
        if (job.base) {
            builder.Clear();
            builder.Add(std::move(*job.base));
        }
        count_ = static_cast<int>(builder.Count());
        // Set back by one interval so the first part is published at once. With parts at 0, 100
        // and 260 ms, the first and third publish and the second goes out with the third.
        auto lastPublish = std::chrono::steady_clock::now() - kPublishEvery;
        Engine::AudioFinder::ParseAudio(job.folders, [&](std::vector<std::string> part) {
            builder.Add(TracksFromAnswer(part));
            count_ = static_cast<int>(builder.Count());
            if (std::chrono::steady_clock::now() - lastPublish >= kPublishEvery) {
                Publish(builder);
                lastPublish = std::chrono::steady_clock::now();
            }
            std::lock_guard lock(mutex_);
            return !stop_;
        });
        // Delivers the parts that came in since the last timed snapshot.
        Publish(builder);
    }

    void Publish(const CatalogueBuilder& builder) {
        // Built before the lock is taken, so the main thread does not wait for it. A snapshot
        // nobody took is overwritten without loss, as each one holds the full catalogue.
        Catalogue catalogue{builder.Tracks(), builder.SearchKeys()};
        std::lock_guard lock(mutex_);
        if (!stop_) result_ = std::move(catalogue);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::optional<Catalogue> result_;
    bool running_ = false;
    bool stop_ = false;
    // Atomic because Count reads it without the mutex.
    std::atomic<int> count_{0};
    std::thread thread_;
};

BackgroundScan& Scan() {
    static BackgroundScan scan;
    return scan;
}

} // namespace

const std::vector<AudioTrackInfo>& TrackFinder::TracksData() { return _tracksData; }

const std::vector<TrackSearch::Keys>& TrackFinder::SearchKeys() { return searchKeys_; }

unsigned TrackFinder::Version() { return version_; }

// Tracks and keys change together, since entry i of one belongs to entry i of the other. The
// version rises even when the new catalogue is empty.
void TrackFinder::Adopt(std::vector<AudioTrackInfo> tracks, std::vector<TrackSearch::Keys> keys) {
    _tracksData = std::move(tracks);
    searchKeys_ = std::move(keys);
    ++version_;
}

void TrackFinder::FindTracks() { FindTracks(Engine::AudioFinder::parseAllAudio); }

void TrackFinder::FindTracks(const std::function<std::vector<std::string>()>& parseAllAudio) {
    StopScanning(); // its result would replace this one
    try {
        CatalogueBuilder builder(SortLocale());
        builder.Add(TracksFromAnswer(parseAllAudio()));
        Adopt(builder.Tracks(), builder.SearchKeys());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Finding the music failed: ") + e.what());
        Adopt({}, {});
    }
}

void TrackFinder::StartFindTracks() {
    // The empty base differs from none: it clears the builder, so tracks of earlier jobs do not
    // carry over.
    Scan().Enqueue({Engine::AudioFinder::MusicFolders(), std::vector<AudioTrackInfo>{}});
}

void TrackFinder::AddFolder(const std::filesystem::path& folder) {
    BackgroundScan::Job job{{folder}, std::nullopt};
    // When idle, the catalogue may have come from FindTracks, which the worker's builder never
    // saw, so it is passed along as the base.
    if (!Scan().Busy()) job.base = _tracksData; // else the queued scans already build on their own result
    Scan().Enqueue(std::move(job));
}

bool TrackFinder::Update() {
    auto result = Scan().Take();
    if (!result) return false;
    Adopt(std::move(result->tracks), std::move(result->keys));
    return true;
}

bool TrackFinder::Scanning() { return Scan().Busy(); }

int TrackFinder::ScannedCount() { return Scan().Count(); }

void TrackFinder::StopScanning() { Scan().Stop(); }

std::string TrackFinder::SortLocale() {
    const icu::Locale& user = icu::Locale::getDefault();
    // ICU reports the C locale as a POSIX variant such as en_US_POSIX, which becomes the empty
    // name here; de_DE passes unchanged.
    return std::string_view(user.getVariant()) == "POSIX" ? std::string() : std::string(user.getName());
}

void TrackFinder::SortByTitle(std::vector<AudioTrackInfo>& tracks, const std::string& locale) {
    CatalogueBuilder builder(locale);
    builder.Add(std::move(tracks));
    tracks = builder.Tracks();
}

} // namespace SoundUtils
