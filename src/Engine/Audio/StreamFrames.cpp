#include "Engine/Audio/StreamFrames.h"

#include "Engine/Audio/MediaLog.h"
#include "Engine/Audio/StreamDecoder.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace Engine::Audio {
namespace {

constexpr std::int64_t kMask = StreamFrames::kRingFrames - 1;
constexpr std::int64_t kMirror = 3; // the first slots repeat past the end, so any 4 frames are contiguous
// One read of a stalled file may take this long before the rest of the track plays as silence.
constexpr auto kReadTime = std::chrono::seconds(10);

} // namespace

// Shared by the reader and the worker. Frames [begin, end) are decoded and unread; the worker writes only frames below begin + kRingFrames,
// so it never touches what the reader may be reading.
struct StreamFrames::Ring {
    std::string path;
    DecodedLength info;
    std::vector<std::int16_t> samples;
    std::mutex mutex;
    std::condition_variable changed;
    std::int64_t begin = 0;
    std::int64_t end = 0;
    std::int64_t seekTo = -1; // a jump the worker has not made yet
    bool stopped = false;
    bool filledSinceSeek = false;
    bool underrun = false;

    // The worker's own state.
    std::unique_ptr<StreamDecoder> decoder;
    std::vector<std::int16_t> staging; // decoded frames from `stagingAt` not in the ring yet
    std::size_t stagingUsed = 0;      // frames of `staging` already written or dropped
    bool decoderDone = false;
    bool problemLogged = false;
    bool underrunLogged = false;

    int channels() const { return info.channels; }
    std::int64_t stagingFrames() const { return std::int64_t(staging.size()) / channels() - std::int64_t(stagingUsed); }

    void Write(std::int64_t frame, const std::int16_t* in, std::int64_t count) {
        const int c = channels();
        for (std::int64_t i = 0; i < count; ++i, ++frame) {
            const std::int64_t slot = frame & kMask;
            const std::int16_t* from = in ? in + i * c : nullptr;
            for (int k = 0; k < c; ++k) {
                const std::int16_t v = from ? from[k] : std::int16_t(0);
                samples[std::size_t(slot * c + k)] = v;
                if (slot < kMirror) samples[std::size_t((slot + kRingFrames) * c + k)] = v;
            }
        }
    }

    void LogOnce(const std::string& problem) {
        if (problemLogged) return;
        problemLogged = true;
        Log::Warning("\"" + path + "\" " + problem + "; the rest of it plays as silence");
    }

    // Positions the decoder at `frame`: a jump where the file allows an exact one, else from the start.
    void Reposition(std::int64_t frame) {
        staging.clear();
        stagingUsed = 0;
        decoderDone = false;
        try {
            if (decoder && decoder->Seek(frame)) return;
            decoder = std::make_unique<StreamDecoder>(path);
            decoder->SetDeadline(StreamDecoder::Clock::now() + kReadTime);
            if (decoder->Seek(frame)) return;
        } catch (const std::exception& e) {
            LogOnce(std::string("cannot be read any more (") + e.what() + ")");
        }
        decoderDone = true;
    }

    // The next decoded piece into `staging`; false at the end of what the file gives.
    bool Decode() {
        if (decoderDone) return false;
        staging.clear();
        stagingUsed = 0;
        try {
            decoder->SetDeadline(StreamDecoder::Clock::now() + kReadTime);
            if (decoder->Read(staging)) return true;
            if (!decoder->readFailure().empty()) LogOnce("is damaged: " + decoder->readFailure());
            if (decoder->position() < std::int64_t(info.frames))
                LogOnce("ends early, at " + std::to_string(decoder->position() / info.sampleRate) + " s of " +
                        std::to_string(info.frames / std::uint32_t(info.sampleRate)) + " s");
        } catch (const std::exception& e) {
            LogOnce(std::string("cannot be read any more (") + e.what() + ")");
        }
        decoderDone = true;
        return false;
    }

    void Run() {
        MediaLog::Quiet quiet; // damage is reported once, in our words
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return stopped || seekTo >= 0 || (end < std::int64_t(info.frames) && end < begin + kRingFrames); });
            if (stopped) return;
            if (underrun && !underrunLogged) {
                underrunLogged = true;
                Log::Warning("\"" + path + "\" could not be decoded in time: silence played while it caught up");
            }
            if (seekTo >= 0) {
                const std::int64_t frame = seekTo;
                seekTo = -1;
                lock.unlock();
                Reposition(frame);
                lock.lock();
                if (seekTo < 0) begin = end = frame;
                continue;
            }
            const std::int64_t at = end;
            const std::int64_t skip = std::max<std::int64_t>(0, begin - at); // frames the reader jumped over
            const std::int64_t room = std::min<std::int64_t>(begin + kRingFrames, info.frames) - at;
            lock.unlock();
            std::int64_t made = Produce(at, skip, room);
            lock.lock();
            if (seekTo >= 0) continue; // a jump came meanwhile: this piece is not wanted
            end = at + made;
            filledSinceSeek = true;
            changed.notify_all();
        }
    }

    // Writes (or drops, for the first `skip`) up to `room` frames from `at` on; how many.
    std::int64_t Produce(std::int64_t at, std::int64_t skip, std::int64_t room) {
        if (stagingFrames() == 0 && !Decode()) {
            // The file gives nothing more: silence up to the sound's length.
            Write(at + skip, nullptr, std::max<std::int64_t>(0, room - skip));
            return room;
        }
        std::int64_t count = std::min(stagingFrames(), room);
        const std::int64_t dropped = std::min(count, skip);
        const std::int16_t* from = staging.data() + (stagingUsed + std::size_t(dropped)) * std::size_t(channels());
        Write(at + dropped, from, count - dropped);
        stagingUsed += std::size_t(count);
        return count;
    }
};

StreamFrames::StreamFrames(std::string path, const DecodedLength& info, bool blocking)
    : FrameSource(info), ring_(std::make_unique<Ring>()), blocking_(blocking) {
    Ring& r = *ring_;
    r.path = std::move(path);
    r.info = info;
    r.samples.assign(std::size_t((kRingFrames + kMirror) * info.channels), 0);
    r.seekTo = 0;
    worker_ = std::thread([&r] { r.Run(); });
}

StreamFrames::~StreamFrames() {
    {
        std::lock_guard lock(ring_->mutex);
        ring_->stopped = true;
        ring_->changed.notify_all();
    }
    worker_.join();
}

void StreamFrames::Seek(std::int64_t frame) {
    Ring& r = *ring_;
    std::lock_guard lock(r.mutex);
    frame = std::clamp<std::int64_t>(frame, 0, r.info.frames);
    // A short way ahead the worker decodes through; anywhere else it jumps.
    if (r.seekTo < 0 && frame >= r.begin && frame <= r.end + kRingFrames) {
        r.begin = frame;
    } else {
        r.seekTo = frame;
        r.begin = r.end = frame;
        r.filledSinceSeek = false;
    }
    r.changed.notify_all();
}

std::int64_t StreamFrames::buffered() const {
    std::lock_guard lock(ring_->mutex);
    return std::max<std::int64_t>(0, ring_->end - ring_->begin);
}

void StreamFrames::Release(std::int64_t before) {
    Ring& r = *ring_;
    std::lock_guard lock(r.mutex);
    if (before > r.begin && r.seekTo < 0) {
        r.begin = before;
        r.changed.notify_all();
    }
}

const std::int16_t* StreamFrames::Frames(std::int64_t first, int count) {
    Ring& r = *ring_;
    std::unique_lock lock(r.mutex);
    auto ready = [&] { return r.seekTo < 0 && first >= r.begin && first + count <= r.end; };
    if (blocking_) {
        r.changed.wait(lock, [&] { return ready() || r.stopped; });
    } else if (!ready()) {
        // Right after a jump the ring is still filling: that silence is expected, not an underrun.
        if (r.filledSinceSeek && !r.underrun) {
            r.underrun = true;
            r.changed.notify_all();
        }
        return nullptr;
    }
    if (!ready()) return nullptr;
    return &r.samples[std::size_t((first & kMask) * r.channels())];
}

} // namespace Engine::Audio
