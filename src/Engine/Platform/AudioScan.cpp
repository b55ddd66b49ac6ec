#include "Engine/Platform/AudioScan.h"

#include "Engine/Audio/MediaLog.h"
#include "Engine/Core/Log.h"
#include "Engine/Tasks/Tasks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string_view>
#include <sys/stat.h>

namespace Engine {
namespace {

using FileId = std::pair<dev_t, ino_t>;

struct Walk {
    std::set<FileId> seen;
    std::vector<std::filesystem::path> files;
    int skippedFiles = 0;
    int unreadableFolders = 0;

    void Folder(const std::filesystem::path& root) {
        std::vector<std::filesystem::path> pending{root};
        while (!pending.empty()) {
            auto folder = std::move(pending.back());
            pending.pop_back();
            std::error_code error;
            std::filesystem::directory_iterator it(folder, error), end;
            if (error) {
                ++unreadableFolders;
                continue;
            }
            for (; it != end; it.increment(error)) {
                if (error) break;
                Entry(it->path(), pending);
            }
            if (error) ++unreadableFolders;
        }
    }

    void Entry(const std::filesystem::path& path, std::vector<std::filesystem::path>& pending) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) { // a dangling link, or no right to look
            ++skippedFiles;
            return;
        }
        if (!seen.insert({info.st_dev, info.st_ino}).second) return;
        if (S_ISDIR(info.st_mode))
            pending.push_back(path);
        else if (S_ISREG(info.st_mode) && AudioScan::HasAudioExtension(path))
            files.push_back(path);
        else
            ++skippedFiles;
    }

    // A listed folder that is also inside another listed one is walked once; a listed audio file
    // is taken as it is.
    void Root(const std::filesystem::path& folder) {
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0) return; // absent folders are normal
        if (S_ISREG(info.st_mode) && AudioScan::HasAudioExtension(folder) && seen.insert({info.st_dev, info.st_ino}).second)
            files.push_back(folder);
        if (!S_ISDIR(info.st_mode) || !seen.insert({info.st_dev, info.st_ino}).second) return;
        Folder(folder);
    }
};

} // namespace

bool AudioScan::HasAudioExtension(const std::filesystem::path& file) {
    static constexpr std::array<std::string_view, 16> extensions = {
        ".mp3", ".m4a", ".aac", ".ogg", ".oga", ".opus", ".flac", ".wav",
        ".wma", ".aif", ".aiff", ".ape", ".wv", ".mka", ".amr", ".mpc"};
    auto ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
}

AudioScan::Result AudioScan::Scan(std::span<const std::filesystem::path> folders, const BatchHandler& onBatch) {
    Walk walk;
    for (const auto& folder : folders) {
        if (folder.empty()) { // an empty --music-dir, say: not the current folder, and no reason to fail
            Log::Warning("An empty music folder name is ignored");
            continue;
        }
        walk.Root(std::filesystem::absolute(folder).lexically_normal());
    }

    // Opening files dominates; they are independent, so the caller's thread waits on the pool, one
    // batch at a time so the caller sees the tracks arrive. Every broken file would get its own
    // library line; the scan counts them in one instead.
    Result result;
    result.skippedFiles = walk.skippedFiles;
    result.unreadableFolders = walk.unreadableFolders;
    std::vector<std::optional<AudioTags>> tags;
    for (std::size_t begin = 0; begin < walk.files.size(); begin += kBatchFiles) {
        const std::size_t end = std::min(walk.files.size(), begin + kBatchFiles);
        tags.assign(end - begin, std::nullopt);
        ParallelFor(begin, end, [&](std::size_t i) {
            Audio::MediaLog::Quiet quiet;
            tags[i - begin] = AudioTags::Read(walk.files[i]);
        });
        const std::size_t batchStart = result.tracks.size();
        for (std::size_t i = begin; i < end; ++i) {
            if (auto& t = tags[i - begin])
                result.tracks.push_back({walk.files[i], std::move(*t)});
            else
                ++result.skippedFiles;
        }
        if (onBatch && !onBatch(std::span<const Track>(result.tracks).subspan(batchStart))) break;
    }
    return result;
}

} // namespace Engine
