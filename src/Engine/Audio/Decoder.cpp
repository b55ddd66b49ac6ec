#include "Engine/Audio/Decoder.h"

#include "Engine/Audio/MediaLog.h"
#include "Engine/Audio/StreamDecoder.h"
#include "Engine/Core/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdio>
#include <new>

namespace Engine::Audio {
namespace {

// Guards against stalled reads (network folders); a healthy two-hour file decodes far faster.
constexpr auto kMaxDecodeTime = std::chrono::minutes(5);
// How much of a file's end is decoded to check its stated length.
constexpr double kTailSeconds = 10.0;

thread_local std::string tLastFailure;

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}

// The frame count a whole decode keeps of `frames` decoded, and the damage it logs.
std::int64_t KeptFrames(const StreamDecoder& decoder, std::int64_t frames, std::string& damage) {
    const std::int64_t declared = decoder.declaredFrames();
    const int rate = decoder.sampleRate();
    damage = decoder.readFailure();
    if (declared > 0 && frames + decoder.lengthSlack() < declared)
        damage = "its audio ends at " + Seconds(double(frames) / rate) + " of " + Seconds(double(declared) / rate);
    if (decoder.badPackets() > 0)
        damage += (damage.empty() ? "" : "; ") + std::to_string(decoder.badPackets()) + " of " +
                  std::to_string(decoder.packets()) + " packets could not be decoded";
    return decoder.KeptLength(frames);
}

// Only a file with nothing to play is refused; damage elsewhere is logged and played through, as
// media players do.
void LogDamage(const std::string& path, const std::string& damage) {
    if (!damage.empty()) Log::Warning("\"" + path + "\" is damaged: " + damage + "; playing what could be decoded");
}

DecodedLength DecodeInto(const std::string& path, SampleSink& sink, bool countFirst) {
    StreamDecoder decoder(path);
    decoder.SetDeadline(StreamDecoder::Clock::now() + kMaxDecodeTime);
    const std::int64_t expected = countFirst && decoder.statedLengthMayBeOff() ? decoder.KeptLength(decoder.CountPacketFrames(path))
                                                                              : decoder.declaredFrames();
    sink.Begin(decoder.sampleRate(), decoder.channels(), std::uint64_t(std::max<std::int64_t>(0, expected)));
    std::vector<std::int16_t> block;
    while (decoder.Read(block)) {
        sink.Append(block);
        block.clear();
    }
    std::string damage;
    const auto frames = std::uint32_t(KeptFrames(decoder, decoder.position(), damage));
    LogDamage(path, damage);
    return {decoder.sampleRate(), decoder.channels(), frames};
}

// A file whose last seconds decode where its stated length puts them; nothing when they do not
// (damage, a file that cannot seek), so only a whole decode can tell.
std::optional<DecodedLength> CheckedTail(const std::string& path) {
    StreamDecoder decoder(path);
    const std::int64_t declared = decoder.declaredFrames();
    if (declared <= 0) return std::nullopt;
    decoder.SetDeadline(StreamDecoder::Clock::now() + kMaxDecodeTime);
    const std::int64_t from = std::max<std::int64_t>(0, declared - std::int64_t(kTailSeconds * decoder.sampleRate()));
    if (!decoder.Seek(from)) return std::nullopt;
    std::vector<std::int16_t> scratch;
    while (decoder.Read(scratch)) scratch.clear();
    std::string damage;
    const std::int64_t frames = KeptFrames(decoder, decoder.position(), damage);
    if (!damage.empty()) return std::nullopt;
    return DecodedLength{decoder.sampleRate(), decoder.channels(), std::uint32_t(frames)};
}

DecodedLength MeasureAll(const std::string& path) {
    try {
        if (auto info = CheckedTail(path)) return *info;
    } catch (const DecodeError&) {
        // The whole decode below says what is wrong, if anything.
    }
    StreamDecoder decoder(path);
    decoder.SetDeadline(StreamDecoder::Clock::now() + kMaxDecodeTime);
    std::vector<std::int16_t> scratch;
    while (decoder.Read(scratch)) scratch.clear();
    std::string damage;
    const auto frames = std::uint32_t(KeptFrames(decoder, decoder.position(), damage));
    LogDamage(path, damage);
    return {decoder.sampleRate(), decoder.channels(), frames};
}

template <class Result, class Run>
std::optional<Result> Attempt(const std::string& path, Run run) {
    std::string ffmpegError;
    MediaLog::Capture capture(ffmpegError); // one line per failed file, in our words
    std::string reason;
    try {
        return run(path);
    } catch (const DecodeError& failure) {
        reason = failure.what();
    } catch (const std::bad_alloc&) {
        reason = "there is not enough memory for its samples";
    }
    Log::Error("Cannot decode \"" + path + "\": " + reason);
    tLastFailure = std::move(reason);
    return std::nullopt;
}

} // namespace

std::optional<DecodedLength> DecodeFileInto(const std::string& path, SampleSink& sink, bool countFirst) {
    return Attempt<DecodedLength>(path, [&](const std::string& p) { return DecodeInto(p, sink, countFirst); });
}

std::optional<DecodedAudio> DecodeFile(const std::string& path) {
    // Keeps every block; the stated length sizes the buffer once.
    struct WholeTrack : SampleSink {
        DecodedAudio audio;
        void Begin(int, int channels, std::uint64_t expectedFrames) override {
            if (expectedFrames > 0) audio.samples.reserve(std::size_t(expectedFrames + 8192) * std::size_t(channels));
        }
        void Append(std::span<const std::int16_t> samples) override {
            audio.samples.insert(audio.samples.end(), samples.begin(), samples.end());
        }
    } track;
    const std::optional<DecodedLength> length = DecodeFileInto(path, track);
    if (!length) return std::nullopt;
    track.audio.sampleRate = length->sampleRate;
    track.audio.channels = length->channels;
    track.audio.frames = length->frames;
    track.audio.samples.resize(std::size_t(length->frames) * std::size_t(length->channels));
    track.audio.samples.shrink_to_fit();
    return std::move(track.audio);
}

std::string DecoderVersion() {
    return std::string(av_version_info()) + " avformat " + std::to_string(avformat_version()) + " avcodec " +
           std::to_string(avcodec_version()) + " swresample " + std::to_string(swresample_version());
}

std::optional<DecodedLength> MeasureFile(const std::string& path) { return Attempt<DecodedLength>(path, &MeasureAll); }

const std::string& LastDecodeFailure() { return tLastFailure; }

} // namespace Engine::Audio
