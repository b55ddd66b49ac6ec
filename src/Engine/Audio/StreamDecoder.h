#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Audio {

// Why a file has nothing to play, in words for the player.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A local audio file decoded a piece at a time, mixed down to at most two channels, as interleaved
// signed 16-bit samples at the file's own rate. Frame positions count from the first sample a whole
// decode gives (encoder priming dropped). Damage after the start ends the reading early or skips
// packets, as the whole decode does; `damage()` says what happened so far.
class StreamDecoder {
public:
    using Clock = std::chrono::steady_clock;

    // Opens the file and decodes its first samples; throws DecodeError when it has nothing playable.
    explicit StreamDecoder(const std::string& path);
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    int sampleRate() const;
    int channels() const;
    // The container's own length in frames when it states one (not guessed from the bit rate), else 0.
    std::int64_t declaredFrames() const;
    // How far a decoded length may stray from the stated one without damage: codec priming and padding.
    std::int64_t lengthSlack() const;
    // The frame count a whole decode keeps of `frames` decoded: some containers (MP4) state the
    // exact length but leave the encoder's tail padding to the player.
    std::int64_t KeptLength(std::int64_t frames) const;
    // The stated length may be off: none stated, or an encoder delay that usually comes with padding.
    bool statedLengthMayBeOff() const;
    // The samples the stream's packets hold once the skips they carry (encoder delay and padding)
    // are taken off, read from a second opening of `path` without decoding; 0 when a packet does
    // not say how long it is.
    std::int64_t CountPacketFrames(const std::string& path) const;
    // The frame the next Read starts at.
    std::int64_t position() const;

    // Reads past this time fail as "reading the file took too long" (guards stalled network folders).
    void SetDeadline(Clock::time_point deadline);
    // Appends the next decoded frames to `out`; false once nothing more decodes.
    bool Read(std::vector<std::int16_t>& out);
    // Moves to `frame` by the file's timestamps and decodes up to it, so the next Read starts there
    // exactly. False when the file cannot seek there exactly; the decoder is then unusable and the
    // caller opens the file again.
    bool Seek(std::int64_t frame);

    // Damage met so far: why reading stopped before the end (empty when it did not), and the
    // packets read and those that failed to decode.
    const std::string& readFailure() const;
    std::int64_t packets() const;
    std::int64_t badPackets() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Engine::Audio
