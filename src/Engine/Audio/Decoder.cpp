#include "Engine/Audio/Decoder.h"

#include "Engine/Audio/MediaInput.h"
#include "Engine/Audio/MediaLog.h"
#include "Engine/Core/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/avutil.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string_view>
#include <system_error>

namespace Engine::Audio {
namespace {

using Clock = std::chrono::steady_clock;

// Playback is stereo and the analysis reads the first channel: more channels are mixed down to two.
constexpr int kMaxChannels = 2;
constexpr std::uint64_t kMaxDecodedBytes = 4ull << 30;
// Guards against stalled reads (network folders); a healthy two-hour file decodes far faster.
constexpr auto kMaxDecodeTime = std::chrono::minutes(5);
// Finding the audio in a file is quick for any real file; a damaged header padded with zeros is not.
constexpr MediaInput::Limits kOpenLimits{std::chrono::seconds(10), 16ll << 20};

thread_local std::string tLastFailure;

struct DecodeFailure {
    std::string reason;
};

[[noreturn]] void Fail(std::string reason) { throw DecodeFailure{std::move(reason)}; }

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

thread_local const std::string* tFfmpegError = nullptr; // the library's last error line for this decode

std::string FfmpegReason(int code) { return tFfmpegError && !tFfmpegError->empty() ? *tFfmpegError : AvError(code); }

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}

struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct ResamplerFreer {
    void operator()(SwrContext* s) const { swr_free(&s); }
};

// FFmpeg's floating-point MPEG-audio decoders run each processor's own vector code, which rounds
// differently; the fixed-point ones compute the same samples on every processor (and the game
// keeps 16-bit samples anyway), so an MP3 has the same beats on a phone as on a PC.
const AVCodec* SameOnEveryProcessor(const AVCodec* codec) {
    const char* fixedPoint = nullptr;
    switch (codec->id) {
    case AV_CODEC_ID_MP3: fixedPoint = "mp3"; break;
    case AV_CODEC_ID_MP2: fixedPoint = "mp2"; break;
    case AV_CODEC_ID_MP1: fixedPoint = "mp1"; break;
    default: return codec;
    }
    const AVCodec* found = avcodec_find_decoder_by_name(fixedPoint);
    return found ? found : codec;
}

void CheckSize(std::uint64_t frames, int rate, int channels) {
    if (static_cast<double>(frames) > kMaxDecodedSeconds * rate)
        Fail("it is longer than the limit of " + std::to_string(int(kMaxDecodedSeconds / 3600)) + " hours");
    if (frames * channels * sizeof(std::int16_t) > kMaxDecodedBytes)
        Fail("its decoded samples would exceed the limit of " + std::to_string(kMaxDecodedBytes >> 30) + " GiB");
}

// Converts every decoded frame to interleaved s16 in the layout and rate of the first frame and
// hands each converted block to the sink.
class Converter {
public:
    Converter(SampleSink& sink, std::int64_t expectedFrames, int expectedRate)
        : sink_(sink), expectedFrames_(expectedFrames), expectedRate_(expectedRate) {}

    int rate() const { return _rate; }
    int channels() const { return _layout.nb_channels; }
    std::uint64_t frames() const { return frames_; }

    void Push(const AVFrame* frame) {
        if (!_swr) {
            _rate = frame->sample_rate;
            if (av_channel_layout_copy(&_layout, &frame->ch_layout) < 0) Fail("its channel layout cannot be read");
            if (_rate <= 0 || channels() <= 0) Fail("its audio has no valid sample rate or channel count");
            if (channels() > kMaxChannels) {
                av_channel_layout_uninit(&_layout);
                av_channel_layout_default(&_layout, kMaxChannels);
            }
            sink_.Begin(_rate, channels(), _rate == expectedRate_ && expectedFrames_ > 0 ? std::uint64_t(expectedFrames_) : 0);
        }
        if (!_swr || InputChanged(frame)) Configure(frame);
        Convert(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
    }

    // Pushes out what a rate change left inside the resampler.
    void Flush() {
        if (_swr) Convert(nullptr, 0);
    }

    ~Converter() { av_channel_layout_uninit(&_layout); }

private:
    bool InputChanged(const AVFrame* f) const {
        return f->format != _inFormat || f->sample_rate != _inRate || av_channel_layout_compare(&f->ch_layout, &_inLayout) != 0;
    }

    void Configure(const AVFrame* f) {
        // FFmpeg 5 takes the layouts as non-const although it only reads them.
        Flush();
        SwrContext* raw = nullptr;
        int rc = swr_alloc_set_opts2(&raw, &_layout, AV_SAMPLE_FMT_S16, _rate, const_cast<AVChannelLayout*>(&f->ch_layout),
                                     static_cast<AVSampleFormat>(f->format), f->sample_rate, 0, nullptr);
        _swr.reset(raw);
        if (rc < 0 || (rc = swr_init(raw)) < 0) Fail("its sample format cannot be converted (" + AvError(rc) + ")");
        _inFormat = f->format;
        _inRate = f->sample_rate;
        av_channel_layout_uninit(&_inLayout);
        if (av_channel_layout_copy(&_inLayout, &f->ch_layout) < 0) Fail("its channel layout cannot be read");
    }

    void Convert(const std::uint8_t** in, int count) {
        int room = swr_get_out_samples(_swr.get(), count);
        if (room <= 0) return;
        block_.resize(std::size_t(room) * channels());
        auto* dst = reinterpret_cast<std::uint8_t*>(block_.data());
        int made = swr_convert(_swr.get(), &dst, room, in, count);
        if (made < 0) Fail("its samples cannot be converted (" + AvError(made) + ")");
        frames_ += std::uint64_t(made);
        CheckSize(frames_, _rate, channels());
        if (made > 0) sink_.Append(std::span<const std::int16_t>(block_.data(), std::size_t(made) * channels()));
    }

    SampleSink& sink_;
    std::int64_t expectedFrames_;
    int expectedRate_;
    std::vector<std::int16_t> block_;
    std::uint64_t frames_ = 0;
    std::unique_ptr<SwrContext, ResamplerFreer> _swr;
    AVChannelLayout _layout{};
    AVChannelLayout _inLayout{};
    int _rate = 0;
    int _inFormat = -1;
    int _inRate = 0;
};

class FileDecoder {
public:
    DecodedLength Run(const std::string& path, SampleSink& sink, bool countFirst) {
        Open(path);
        const std::int64_t expected = countFirst && StatedLengthMayBeOff() ? Trimmed(CountPacketFrames(path)) : _declared;
        Converter converter(sink, expected, _stream->codecpar->sample_rate);
        DecodePackets(converter);
        converter.Flush();
        DecodedLength length{converter.rate(), converter.channels(), static_cast<std::uint32_t>(converter.frames())};
        CheckResult(length, path);
        return length;
    }

private:
    void Open(const std::string& path) {
        try {
            _input = std::make_unique<MediaInput>(path, kOpenLimits);
            _input->ProbeStreams();
        } catch (const MediaInputError& e) {
            // The library's own last message names the problem better than its result code.
            const std::string what = e.what();
            Fail(e.code == 0 || what.find('(') == std::string::npos ? what
                                                                     : what.substr(0, what.find('(')) + "(" + FfmpegReason(e.code) + ")");
        }
        _input->ReadUntil(Clock::now() + kMaxDecodeTime);
        AVFormatContext* raw = _input->format();
        int rc = 0;

        const AVCodec* codec = nullptr;
        _index = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (_index == AVERROR_STREAM_NOT_FOUND) Fail("it has no audio stream");
        if (_index < 0 || !codec) Fail("no decoder is available for its audio codec");
        codec = SameOnEveryProcessor(codec);
        _stream = raw->streams[_index];
        for (unsigned i = 0; i < raw->nb_streams; ++i)
            if (int(i) != _index) raw->streams[i]->discard = AVDISCARD_ALL;

        _codec.reset(avcodec_alloc_context3(codec));
        if (!_codec) throw std::bad_alloc();
        if ((rc = avcodec_parameters_to_context(_codec.get(), _stream->codecpar)) < 0)
            Fail("its audio parameters are invalid (" + AvError(rc) + ")");
        _codec->pkt_timebase = _stream->time_base;
        if ((rc = avcodec_open2(_codec.get(), codec, nullptr)) < 0)
            Fail("its " + std::string(codec->name) + " decoder cannot start (" + AvError(rc) + ")");
        ReadDeclaredLength();
    }

    // The container's own length, when it states one rather than guessing it from the bit rate.
    void ReadDeclaredLength() {
        int rate = _stream->codecpar->sample_rate;
        if (_stream->duration == AV_NOPTS_VALUE || rate <= 0 ||
            _input->format()->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE)
            return;
        _declared = av_rescale_q(_stream->duration, _stream->time_base, AVRational{1, rate});
        if (_declared > 0) CheckSize(std::uint64_t(_declared), rate, std::clamp(_stream->codecpar->ch_layout.nb_channels, 1, kMaxChannels));
    }

    bool StatedLengthMayBeOff() const {
        return _declared <= 0 || (_stream->start_time != AV_NOPTS_VALUE && _stream->start_time > 0);
    }

    // The samples the stream's packets hold once the skips they carry (encoder delay and padding)
    // are taken off; 0 when a packet does not say how long it is.
    std::int64_t CountPacketFrames(const std::string& path) const {
        const int rate = _stream->codecpar->sample_rate;
        if (rate <= 0) return 0;
        std::optional<MediaInput> input;
        try {
            input.emplace(path, kOpenLimits);
            input->ProbeStreams();
        } catch (const MediaInputError&) {
            return 0; // the decode itself says what is wrong
        }
        input->ReadUntil(Clock::now() + kMaxDecodeTime);
        AVFormatContext* format = input->format();
        if (_index >= int(format->nb_streams)) return 0;
        for (unsigned i = 0; i < format->nb_streams; ++i)
            if (int(i) != _index) format->streams[i]->discard = AVDISCARD_ALL;
        std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
        if (!packet) throw std::bad_alloc();
        std::int64_t duration = 0;
        std::int64_t skipped = 0;
        while (av_read_frame(format, packet.get()) >= 0) {
            const bool ours = packet->stream_index == _index;
            const std::int64_t length = packet->duration;
            std::size_t size = 0;
            const std::uint8_t* skip = ours ? av_packet_get_side_data(packet.get(), AV_PKT_DATA_SKIP_SAMPLES, &size) : nullptr;
            if (skip && size >= 8) skipped += std::int64_t(AV_RL32(skip)) + std::int64_t(AV_RL32(skip + 4));
            av_packet_unref(packet.get());
            if (!ours) continue;
            if (length <= 0) return 0;
            duration += length;
        }
        return av_rescale_q(duration, format->streams[_index]->time_base, AVRational{1, rate}) - skipped;
    }

    // Priming and padding the codec may still hold around the declared length.
    std::int64_t Slack() const {
        return std::max(4096, 2 * _codec->frame_size) + std::max(0, _stream->codecpar->initial_padding);
    }

    // The length a decode of `frames` frames ends up with.
    std::int64_t Trimmed(std::int64_t frames) const {
        // Some containers (MP4) state the exact length but leave the encoder's tail padding to the player.
        return _declared > 0 && frames > _declared && frames - _declared <= Slack() ? _declared : frames;
    }

    void DecodePackets(Converter& converter) {
        std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
        std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
        if (!packet || !frame) throw std::bad_alloc();
        while (true) {
            int rc = av_read_frame(_input->format(), packet.get());
            if (rc == AVERROR_EOF) break;
            if (_input->Interrupted()) Fail("reading the file took too long");
            if (rc < 0) {
                // Whatever came before the damage still plays.
                _damage = "reading stopped early (" + AvError(rc) + ")";
                break;
            }
            if (packet->stream_index != _index) {
                av_packet_unref(packet.get());
                continue;
            }
            ++_packets;
            rc = avcodec_send_packet(_codec.get(), packet.get());
            av_packet_unref(packet.get());
            if (rc < 0) ++_badPackets;
            Drain(frame.get(), converter);
        }
        avcodec_send_packet(_codec.get(), nullptr);
        Drain(frame.get(), converter);
    }

    void Drain(AVFrame* frame, Converter& converter) {
        while (true) {
            int rc = avcodec_receive_frame(_codec.get(), frame);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return;
            if (rc < 0) {
                ++_badPackets;
                return;
            }
            converter.Push(frame);
            av_frame_unref(frame);
        }
    }

    // Only a file with nothing to play is refused; damage elsewhere is logged and played through,
    // as media players do.
    void CheckResult(DecodedLength& length, const std::string& path) {
        if (length.frames == 0)
            Fail(_badPackets ? "its audio stream is corrupt (no packet could be decoded)" : "it contains no audio samples");
        CheckLength(length);
        if (_badPackets > 0)
            _damage += (_damage.empty() ? "" : "; ") + std::to_string(_badPackets) + " of " + std::to_string(_packets) +
                       " packets could not be decoded";
        if (!_damage.empty()) Log::Warning("\"" + path + "\" is damaged: " + _damage + "; playing what could be decoded");
    }

    void CheckLength(DecodedLength& length) {
        if (_declared <= 0 || length.sampleRate != _stream->codecpar->sample_rate) return;
        std::int64_t frames = length.frames;
        if (frames + Slack() < _declared)
            _damage = "its audio ends at " + Seconds(double(frames) / length.sampleRate) + " of " +
                      Seconds(double(_declared) / length.sampleRate);
        length.frames = static_cast<std::uint32_t>(Trimmed(frames));
    }

    std::unique_ptr<MediaInput> _input;
    std::unique_ptr<AVCodecContext, CodecFreer> _codec;
    AVStream* _stream = nullptr;
    int _index = -1;
    std::int64_t _declared = 0;
    std::int64_t _packets = 0;
    std::int64_t _badPackets = 0;
    std::string _damage;
};


} // namespace

std::optional<DecodedLength> DecodeFileInto(const std::string& path, SampleSink& sink, bool countFirst) {
    std::string ffmpegError;
    MediaLog::Capture capture(ffmpegError); // one line per failed file, in our words
    tFfmpegError = &ffmpegError;
    struct Release {
        ~Release() { tFfmpegError = nullptr; }
    } release;
    std::string reason;
    try {
        return FileDecoder().Run(path, sink, countFirst);
    } catch (const DecodeFailure& failure) {
        reason = failure.reason;
    } catch (const std::bad_alloc&) {
        reason = "there is not enough memory for its samples";
    }
    Log::Error("Cannot decode \"" + path + "\": " + reason);
    tLastFailure = std::move(reason);
    return std::nullopt;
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

const std::string& LastDecodeFailure() { return tLastFailure; }

} // namespace Engine::Audio
