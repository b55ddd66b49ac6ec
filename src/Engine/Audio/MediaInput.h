#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

struct AVFormatContext;

namespace Engine::Audio {

// Why a media file could not be opened, in words for the player.
struct MediaInputError : std::runtime_error {
    explicit MediaInputError(const std::string& what, int code = 0) : std::runtime_error(what), code(code) {}
    int code; // the media library's result code, when it gave one
};

// A local media file opened for reading, never a URL or a device. Opening it (the header, the
// stream probe) is bounded in time and in bytes read, so a zero-filled or endless file cannot stall
// whoever opens it; reading its packets afterwards is bounded only by the deadline.
class MediaInput {
public:
    using Clock = std::chrono::steady_clock;
    struct Limits {
        Clock::duration openTime;
        std::int64_t openBytes;
    };

    // Opens the header; throws MediaInputError (not a regular file, empty, unreadable, limits hit).
    MediaInput(const std::string& path, Limits limits);
    ~MediaInput();
    MediaInput(const MediaInput&) = delete;
    MediaInput& operator=(const MediaInput&) = delete;

    // Reads packets until every stream is known; throws MediaInputError.
    void ProbeStreams();
    // Ends the opening phase: from now on only `deadline` bounds the reads.
    void ReadUntil(Clock::time_point deadline);
    // True when the last failed read was cut by a limit.
    bool Interrupted() const;

    AVFormatContext* format() const { return format_; }

private:
    struct Guard;
    static int Interrupt(void* guard);
    std::unique_ptr<Guard> guard_;
    AVFormatContext* format_ = nullptr;
};

} // namespace Engine::Audio
