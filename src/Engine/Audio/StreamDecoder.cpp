#include "Engine/Audio/StreamDecoder.h"

#include "Engine/Audio/Decoder.h"
#include "Engine/Audio/MediaInput.h"
#include "Engine/Audio/MediaLog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <limits>
#include <new>
#include <optional>

namespace Engine::Audio {
namespace {

// Playback is stereo and the analysis reads the first channel: more channels are mixed down to two.
constexpr int kMaxChannels = 2;
constexpr std::uint64_t kMaxDecodedBytes = 4ull << 30;
// Finding the audio in a file is quick for any real file; a damaged header padded with zeros is not.
constexpr MediaInput::Limits kOpenLimits{std::chrono::seconds(10), 16ll << 20};
// A healthy file decodes its first samples far faster; the owner sets its own deadline afterwards.
constexpr auto kFirstSamplesTime = std::chrono::minutes(5);
constexpr auto kCountTime = std::chrono::minutes(5);
// Decoded ahead of a seek target and dropped: the codec's state (overlap, bit reservoir) settles
// long before, so the samples at the target are those a decode from the start gives.
constexpr double kSeekPrerollSeconds = 0.5;
// A forward seek this short decodes through instead of jumping.
constexpr double kReadThroughSeconds = 2.0;
constexpr std::int64_t kUnknown = std::numeric_limits<std::int64_t>::min();

[[noreturn]] void Fail(std::string reason) { throw DecodeError(std::move(reason)); }

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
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

// Converts decoded frames to interleaved s16 in the layout and rate of the first frame.
class Converter {
public:
    int rate() const { return rate_; }
    int channels() const { return layout_.nb_channels; }
    // No rate conversion so far: output frames match input frames one to one.
    bool sameRate() const { return !swr_ || inRate_ == rate_; }

    void Push(const AVFrame* frame, std::vector<std::int16_t>& out) {
        if (!swr_) {
            rate_ = frame->sample_rate;
            if (av_channel_layout_copy(&layout_, &frame->ch_layout) < 0) Fail("its channel layout cannot be read");
            if (rate_ <= 0 || channels() <= 0) Fail("its audio has no valid sample rate or channel count");
            if (channels() > kMaxChannels) {
                av_channel_layout_uninit(&layout_);
                av_channel_layout_default(&layout_, kMaxChannels);
            }
        }
        if (!swr_ || InputChanged(frame)) Configure(frame, out);
        Convert(const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples, out);
    }

    // Pushes out what a rate change left inside the resampler.
    void Flush(std::vector<std::int16_t>& out) {
        if (swr_) Convert(nullptr, 0, out);
    }

    ~Converter() {
        av_channel_layout_uninit(&layout_);
        av_channel_layout_uninit(&inLayout_);
    }

private:
    bool InputChanged(const AVFrame* f) const {
        return f->format != inFormat_ || f->sample_rate != inRate_ || av_channel_layout_compare(&f->ch_layout, &inLayout_) != 0;
    }

    void Configure(const AVFrame* f, std::vector<std::int16_t>& out) {
        Flush(out);
        SwrContext* raw = nullptr;
        // FFmpeg 5 takes the layouts as non-const although it only reads them.
        int rc = swr_alloc_set_opts2(&raw, &layout_, AV_SAMPLE_FMT_S16, rate_, const_cast<AVChannelLayout*>(&f->ch_layout),
                                     static_cast<AVSampleFormat>(f->format), f->sample_rate, 0, nullptr);
        swr_.reset(raw);
        if (rc < 0 || (rc = swr_init(raw)) < 0) Fail("its sample format cannot be converted (" + AvError(rc) + ")");
        inFormat_ = f->format;
        inRate_ = f->sample_rate;
        av_channel_layout_uninit(&inLayout_);
        if (av_channel_layout_copy(&inLayout_, &f->ch_layout) < 0) Fail("its channel layout cannot be read");
    }

    void Convert(const std::uint8_t** in, int count, std::vector<std::int16_t>& out) {
        int room = swr_get_out_samples(swr_.get(), count);
        if (room <= 0) return;
        std::size_t at = out.size();
        out.resize(at + std::size_t(room) * channels());
        auto* dst = reinterpret_cast<std::uint8_t*>(out.data() + at);
        int made = swr_convert(swr_.get(), &dst, room, in, count);
        if (made < 0) Fail("its samples cannot be converted (" + AvError(made) + ")");
        out.resize(at + std::size_t(made) * channels());
    }

    std::unique_ptr<SwrContext, ResamplerFreer> swr_;
    AVChannelLayout layout_{};
    AVChannelLayout inLayout_{};
    int rate_ = 0;
    int inFormat_ = -1;
    int inRate_ = 0;
};

} // namespace

struct StreamDecoder::Impl {
    std::unique_ptr<MediaInput> input;
    std::unique_ptr<AVCodecContext, CodecFreer> codec;
    std::unique_ptr<AVPacket, PacketFreer> packet{av_packet_alloc()};
    std::unique_ptr<AVFrame, FrameFreer> frame{av_frame_alloc()};
    std::unique_ptr<Converter> converter = std::make_unique<Converter>();
    AVStream* stream = nullptr;
    int index = -1;
    std::int64_t declared = 0;
    std::int64_t packets = 0;
    std::int64_t badPackets = 0;
    std::string readFailure;
    bool inputEnded = false; // the codec has been told the packets are over
    bool finished = false;   // the codec has given its last frame
    std::vector<std::int16_t> pending; // decoded, not handed out yet; starts at `position`
    std::int64_t position = 0;
    // A frame's timestamp in samples minus its first sample's position; found on the second frame
    // (the first may be cut by the codec's priming).
    std::int64_t origin = kUnknown;
    std::int64_t framesReceived = 0;

    int channels() const { return converter->channels(); }
    std::int64_t pendingFrames() const { return channels() ? std::int64_t(pending.size()) / channels() : 0; }

    void Open(const std::string& path) {
        if (!packet || !frame) throw std::bad_alloc();
        std::string ffmpegError;
        MediaLog::Capture capture(ffmpegError); // the library's own last message names the problem best
        try {
            input = std::make_unique<MediaInput>(path, kOpenLimits);
            input->ProbeStreams();
        } catch (const MediaInputError& e) {
            const std::string what = e.what();
            const std::string reason = ffmpegError.empty() ? AvError(e.code) : ffmpegError;
            Fail(e.code == 0 || what.find('(') == std::string::npos ? what : what.substr(0, what.find('(')) + "(" + reason + ")");
        }
        input->ReadUntil(Clock::now() + kFirstSamplesTime);
        AVFormatContext* raw = input->format();
        const AVCodec* decoder = nullptr;
        index = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (index == AVERROR_STREAM_NOT_FOUND) Fail("it has no audio stream");
        if (index < 0 || !decoder) Fail("no decoder is available for its audio codec");
        decoder = SameOnEveryProcessor(decoder);
        stream = raw->streams[index];
        for (unsigned i = 0; i < raw->nb_streams; ++i)
            if (int(i) != index) raw->streams[i]->discard = AVDISCARD_ALL;
        codec.reset(avcodec_alloc_context3(decoder));
        if (!codec) throw std::bad_alloc();
        int rc = avcodec_parameters_to_context(codec.get(), stream->codecpar);
        if (rc < 0) Fail("its audio parameters are invalid (" + AvError(rc) + ")");
        codec->pkt_timebase = stream->time_base;
        if ((rc = avcodec_open2(codec.get(), decoder, nullptr)) < 0)
            Fail("its " + std::string(decoder->name) + " decoder cannot start (" + AvError(rc) + ")");
        ReadDeclaredLength();
        while (pending.empty() && Step()) {
        }
        if (pending.empty())
            Fail(badPackets ? "its audio stream is corrupt (no packet could be decoded)" : "it contains no audio samples");
    }

    // The container's own length, when it states one rather than guessing it from the bit rate.
    void ReadDeclaredLength() {
        int rate = stream->codecpar->sample_rate;
        if (stream->duration == AV_NOPTS_VALUE || rate <= 0 ||
            input->format()->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE)
            return;
        declared = av_rescale_q(stream->duration, stream->time_base, AVRational{1, rate});
        if (declared > 0) CheckSize(std::uint64_t(declared), rate, std::clamp(stream->codecpar->ch_layout.nb_channels, 1, kMaxChannels));
    }

    // Decodes one more frame into `pending`; false once the codec has given everything.
    bool Step() {
        while (!finished) {
            int rc = avcodec_receive_frame(codec.get(), frame.get());
            if (rc == 0) {
                Push();
                return true;
            }
            if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) ++badPackets;
            if (rc == AVERROR_EOF || inputEnded) {
                finished = true;
                converter->Flush(pending);
                return pendingFrames() > 0;
            }
            ReadPacket();
        }
        return false;
    }

    void ReadPacket() {
        int rc = av_read_frame(input->format(), packet.get());
        if (rc == AVERROR_EOF) return EndInput();
        if (input->Interrupted()) Fail("reading the file took too long");
        if (rc < 0) {
            // Whatever came before the damage still plays.
            readFailure = "reading stopped early (" + AvError(rc) + ")";
            return EndInput();
        }
        if (packet->stream_index == index) {
            ++packets;
            if (avcodec_send_packet(codec.get(), packet.get()) < 0) ++badPackets;
        }
        av_packet_unref(packet.get());
    }

    void EndInput() {
        avcodec_send_packet(codec.get(), nullptr);
        inputEnded = true;
    }

    void Push() {
        const std::int64_t pts = frame->pts != AV_NOPTS_VALUE ? frame->pts : frame->best_effort_timestamp;
        const bool timed = pts != AV_NOPTS_VALUE && converter->sameRate();
        const std::int64_t at = position + pendingFrames(); // this frame's first output frame
        if (position == kUnknown) { // just after a seek: the timestamp says where we are
            if (!timed || origin == kUnknown) Fail("its timestamps do not allow seeking");
            position = PtsToSamples(pts) - origin;
        } else if (origin == kUnknown && framesReceived > 0 && timed) {
            origin = PtsToSamples(pts) - at;
        }
        ++framesReceived;
        converter->Push(frame.get(), pending);
        av_frame_unref(frame.get());
    }

    std::int64_t PtsToSamples(std::int64_t pts) const {
        return av_rescale_q(pts, stream->time_base, AVRational{1, converter->rate() > 0 ? converter->rate() : stream->codecpar->sample_rate});
    }

    // Drops decoded frames before `frame`; false when the decoder is already past it.
    bool DropUntil(std::int64_t target) {
        while (position + pendingFrames() <= target) {
            position += pendingFrames();
            pending.clear();
            if (!Step()) return position + pendingFrames() >= target; // the end: nothing more to drop
        }
        if (position > target) return false;
        pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t((target - position) * channels()));
        position = target;
        return true;
    }

    bool JumpTo(std::int64_t target) {
        const int rate = converter->rate();
        const std::int64_t from = target - std::int64_t(kSeekPrerollSeconds * rate);
        if (origin == kUnknown || from <= 0) return false;
        const std::int64_t ts = av_rescale_q(from + origin, AVRational{1, rate}, stream->time_base);
        if (av_seek_frame(input->format(), index, ts, AVSEEK_FLAG_BACKWARD) < 0) return false;
        avcodec_flush_buffers(codec.get());
        const int outputChannels = channels();
        converter = std::make_unique<Converter>();
        pending.clear();
        inputEnded = finished = false;
        position = kUnknown;
        try {
            while (pending.empty())
                if (!Step()) return false;
        } catch (const DecodeError&) {
            return false;
        }
        return converter->channels() == outputChannels && converter->rate() == rate && DropUntil(target);
    }
};

StreamDecoder::StreamDecoder(const std::string& path) : impl_(std::make_unique<Impl>()) { impl_->Open(path); }
StreamDecoder::~StreamDecoder() = default;

int StreamDecoder::sampleRate() const { return impl_->converter->rate(); }
int StreamDecoder::channels() const { return impl_->channels(); }

std::int64_t StreamDecoder::declaredFrames() const {
    return impl_->converter->rate() == impl_->stream->codecpar->sample_rate ? impl_->declared : 0;
}

std::int64_t StreamDecoder::lengthSlack() const {
    return std::max(4096, 2 * impl_->codec->frame_size) + std::max(0, impl_->stream->codecpar->initial_padding);
}

std::int64_t StreamDecoder::KeptLength(std::int64_t frames) const {
    const std::int64_t declared = declaredFrames();
    return declared > 0 && frames > declared && frames - declared <= lengthSlack() ? declared : frames;
}

bool StreamDecoder::statedLengthMayBeOff() const {
    const AVStream* stream = impl_->stream;
    return declaredFrames() <= 0 || (stream->start_time != AV_NOPTS_VALUE && stream->start_time > 0);
}

std::int64_t StreamDecoder::CountPacketFrames(const std::string& path) const {
    const int rate = impl_->stream->codecpar->sample_rate;
    if (rate <= 0 || rate != sampleRate()) return 0;
    std::optional<MediaInput> input;
    try {
        input.emplace(path, kOpenLimits);
        input->ProbeStreams();
    } catch (const MediaInputError&) {
        return 0; // the decode itself says what is wrong
    }
    input->ReadUntil(Clock::now() + kCountTime);
    AVFormatContext* format = input->format();
    const int index = impl_->index;
    if (index >= int(format->nb_streams)) return 0;
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (int(i) != index) format->streams[i]->discard = AVDISCARD_ALL;
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    if (!packet) throw std::bad_alloc();
    std::int64_t duration = 0;
    std::int64_t skipped = 0;
    while (av_read_frame(format, packet.get()) >= 0) {
        const bool ours = packet->stream_index == index;
        const std::int64_t length = packet->duration;
        std::size_t size = 0;
        const std::uint8_t* skip = ours ? av_packet_get_side_data(packet.get(), AV_PKT_DATA_SKIP_SAMPLES, &size) : nullptr;
        if (skip && size >= 8) skipped += std::int64_t(AV_RL32(skip)) + std::int64_t(AV_RL32(skip + 4));
        av_packet_unref(packet.get());
        if (!ours) continue;
        if (length <= 0) return 0;
        duration += length;
    }
    return av_rescale_q(duration, format->streams[index]->time_base, AVRational{1, rate}) - skipped;
}

std::int64_t StreamDecoder::position() const { return impl_->position; }

void StreamDecoder::SetDeadline(Clock::time_point deadline) { impl_->input->ReadUntil(deadline); }

bool StreamDecoder::Read(std::vector<std::int16_t>& out) {
    Impl& s = *impl_;
    while (s.pending.empty())
        if (!s.Step()) break;
    if (s.pending.empty()) return false;
    s.position += s.pendingFrames();
    CheckSize(std::uint64_t(s.position), s.converter->rate(), s.channels());
    out.insert(out.end(), s.pending.begin(), s.pending.end());
    s.pending.clear();
    return true;
}

bool StreamDecoder::Seek(std::int64_t frame) {
    Impl& s = *impl_;
    if (frame < s.position) return s.JumpTo(frame);
    if (frame - s.position > std::int64_t(kReadThroughSeconds * s.converter->rate()) && s.JumpTo(frame)) return true;
    if (s.position == kUnknown) return false; // a failed jump left the decoder nowhere
    return s.DropUntil(frame);
}

const std::string& StreamDecoder::readFailure() const { return impl_->readFailure; }
std::int64_t StreamDecoder::packets() const { return impl_->packets; }
std::int64_t StreamDecoder::badPackets() const { return impl_->badPackets; }

} // namespace Engine::Audio
