#include "Engine/Platform/AudioTags.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <memory>

namespace Engine {
namespace {

struct InputCloser {
    void operator()(AVFormatContext* ctx) const { avformat_close_input(&ctx); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;

Input Open(const std::filesystem::path& file) {
    AVDictionary* options = nullptr;
    // Local files only: a playlist must not make the scan reach out to the network.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* ctx = nullptr;
    // The "file:" prefix keeps a colon in the name from being read as a protocol.
    int result = avformat_open_input(&ctx, ("file:" + file.string()).c_str(), nullptr, &options);
    av_dict_free(&options);
    return Input(result < 0 ? nullptr : ctx);
}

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

} // namespace

std::optional<AudioTags> AudioTags::Read(const std::filesystem::path& file) {
    Input ctx = Open(file);
    if (!ctx) return std::nullopt;
    const AVStream* stream = AudioStream(ctx.get());
    std::int64_t duration = stream ? DurationMs(ctx.get(), stream) : -1;
    // Most containers give streams and duration in their header; the rest need a look at the packets.
    if (duration < 0) {
        if (avformat_find_stream_info(ctx.get(), nullptr) < 0) return std::nullopt;
        stream = AudioStream(ctx.get());
        if (stream) duration = DurationMs(ctx.get(), stream);
    }
    if (!stream) return std::nullopt;
    AudioTags tags;
    tags.title = Tag(ctx.get(), stream, "title");
    if (tags.title.empty()) tags.title = file.stem().string();
    tags.artist = Tag(ctx.get(), stream, "artist");
    tags.durationMs = duration < 0 ? 0 : duration;
    return tags;
}

} // namespace Engine
