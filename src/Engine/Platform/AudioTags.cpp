#include "Engine/Platform/AudioTags.h"

#include "Engine/Audio/MediaInput.h"
#include "Engine/Core/Utf8.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace Engine {
namespace {

// A partial download (zeros where the audio should be) must not hold up the whole catalogue.
constexpr Audio::MediaInput::Limits kTagLimits{std::chrono::seconds(2), 16ll << 20};

const AVStream* AudioStream(const AVFormatContext* ctx) {
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        if (ctx->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) return ctx->streams[i];
    return nullptr;
}

std::string Trimmed(const char* text) {
    std::string s = text ? text : "";
    auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Container tags first, then the audio stream's (where Ogg and Opus keep theirs).
std::string Tag(const AVFormatContext* ctx, const AVStream* stream, const char* key) {
    for (const AVDictionary* dict : {const_cast<const AVDictionary*>(ctx->metadata), const_cast<const AVDictionary*>(stream->metadata)})
        if (const AVDictionaryEntry* e = av_dict_get(dict, key, nullptr, 0)) {
            auto value = Trimmed(e->value);
            if (!value.empty()) return value;
        }
    return {};
}

std::int64_t DurationMs(const AVFormatContext* ctx, const AVStream* stream) {
    if (ctx->duration != AV_NOPTS_VALUE && ctx->duration > 0) return ctx->duration / (AV_TIME_BASE / 1000);
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000});
    return -1;
}

AudioTags Tags(const std::filesystem::path& file, const AVFormatContext* ctx, const AVStream* stream, std::int64_t duration) {
    AudioTags tags;
    // Tags and names from old disks may be in any encoding; what is shown must be UTF-8.
    tags.title = ValidUtf8(Tag(ctx, stream, "title"));
    if (tags.title.empty()) tags.title = ValidUtf8(file.stem().string());
    tags.artist = ValidUtf8(Tag(ctx, stream, "artist"));
    tags.durationMs = duration < 0 ? 0 : duration;
    return tags;
}

} // namespace

std::optional<AudioTags> AudioTags::Read(const std::filesystem::path& file) {
    try {
        Audio::MediaInput input(file.string(), kTagLimits);
        const AVFormatContext* ctx = input.format();
        const AVStream* stream = AudioStream(ctx);
        std::int64_t duration = stream ? DurationMs(ctx, stream) : -1;
        // Most containers give streams and duration in their header; the rest need a look at the packets.
        if (duration < 0) {
            input.ProbeStreams();
            stream = AudioStream(ctx);
            if (stream) duration = DurationMs(ctx, stream);
        }
        if (!stream) return std::nullopt;
        return Tags(file, ctx, stream, duration);
    } catch (const Audio::MediaInputError&) {
        return std::nullopt;
    }
}

} // namespace Engine
