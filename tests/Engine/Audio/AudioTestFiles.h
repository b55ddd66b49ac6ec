#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace AudioTestFiles {

// A fresh directory under the system's temporary folder, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

// Two tones per channel, deterministic, at half of full scale.
std::vector<std::int16_t> TestSignal(int rate, int channels, std::uint32_t frames);

void WriteWav(const std::string& path, int rate, int channels, std::span<const std::int16_t> samples);
void WriteBytes(const std::string& path, std::span<const char> bytes);
std::vector<char> ReadBytes(const std::string& path);

std::string Quote(const std::string& s);
// Runs the ffmpeg command line with these arguments; true on success.
bool RunFfmpeg(const std::string& arguments);
// Runs the ffmpeg command line on `input` with `arguments` written to `output`; true on success.
bool Encode(const std::string& input, const std::string& output, const std::string& arguments = "");

// What FFmpeg's own decoder (or the one named) makes of a file: interleaved s16 at the file's rate.
std::vector<std::int16_t> FfmpegDecode(const std::string& path, const std::string& decoder = "");

// ffprobe's stream length of the first audio stream in samples at the stream's rate, or -1.
std::int64_t ProbeLengthSamples(const std::string& path);

} // namespace AudioTestFiles
