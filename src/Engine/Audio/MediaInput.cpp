#include "Engine/Audio/MediaInput.h"

#include "Engine/Audio/MediaLog.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace Engine::Audio {

struct MediaInput::Guard {
    Clock::time_point deadline;
    std::int64_t maxBytes = 0; // 0: no cap
    AVFormatContext* format = nullptr;
    bool tripped = false;
};

int MediaInput::Interrupt(void* opaque) {
    auto* guard = static_cast<Guard*>(opaque);
    const bool late = Clock::now() > guard->deadline;
    const bool tooFar = guard->maxBytes > 0 && guard->format && guard->format->pb && guard->format->pb->bytes_read > guard->maxBytes;
    if (late || tooFar) guard->tripped = true;
    return late || tooFar ? 1 : 0;
}

namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

void CheckRegularFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) throw MediaInputError("the file does not exist");
        throw MediaInputError(std::string("the file cannot be read (") + std::strerror(errno) + ")");
    }
    // A pipe or a device would block the reader; a folder is no track.
    if (S_ISDIR(info.st_mode)) throw MediaInputError("it is a folder, not a file");
    if (!S_ISREG(info.st_mode)) throw MediaInputError("it is not a regular file");
    if (info.st_size == 0) throw MediaInputError("the file is empty");
}

} // namespace

MediaInput::MediaInput(const std::string& path, Limits limits) : guard_(std::make_unique<Guard>()) {
    MediaLog::Install();
    CheckRegularFile(path);
    guard_->deadline = Clock::now() + limits.openTime;
    guard_->maxBytes = limits.openBytes;
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) throw std::bad_alloc();
    raw->interrupt_callback = {&Interrupt, guard_.get()};
    guard_->format = raw;
    AVDictionary* options = nullptr;
    // Only plain local files: a playlist or a name must never reach another protocol.
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The "file:" prefix keeps a colon in the name from being read as a protocol.
    int rc = avformat_open_input(&raw, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) { // avformat_open_input has freed the context
        guard_->format = nullptr;
        if (guard_->tripped) throw MediaInputError("it is not a readable media file (nothing playable near its start)");
        throw MediaInputError("it is not a readable media file (" + AvError(rc) + ")", rc);
    }
    format_ = raw;
}

MediaInput::~MediaInput() {
    if (format_) avformat_close_input(&format_);
}

void MediaInput::ProbeStreams() {
    int rc = avformat_find_stream_info(format_, nullptr);
    // An interrupted probe may still report success with nothing real found.
    if (rc < 0 || guard_->tripped) {
        if (guard_->tripped) throw MediaInputError("its streams cannot be read (nothing playable near its start)");
        throw MediaInputError("its streams cannot be read (" + AvError(rc) + ")", rc);
    }
}

void MediaInput::ReadUntil(Clock::time_point deadline) {
    guard_->deadline = deadline;
    guard_->maxBytes = 0;
    guard_->tripped = false;
}

bool MediaInput::Interrupted() const { return guard_->tripped; }

} // namespace Engine::Audio
