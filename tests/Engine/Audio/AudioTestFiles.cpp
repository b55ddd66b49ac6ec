/*
 * Makes the audio files that tests decode, and gives a second opinion on them. Samples from
 * TestSignal go to disk through WriteWav, Encode turns that WAV into another format with the
 * ffmpeg program, and FfmpegDecode and ProbeLengthSamples report what FFmpeg's tools find in the
 * result. Paths pass through Quote before they enter a shell command line, while extra arguments
 * are inserted as they are.
 */
#include "Engine/Audio/AudioTestFiles.h"

#include "Support/Shell.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace AudioTestFiles {
namespace {

// Writes the low bytes of v, least significant first, whatever the machine's own byte order: 44100
// (0xAC44) in four bytes goes out as 44 AC 00 00.
void PutLe(std::ofstream& f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.put(char((v >> (8 * i)) & 0xFF));
}

} // namespace

// A single-quoted shell string has no escapes, so a quote inside closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

bool RunFfmpeg(const std::string& arguments) {
    return std::system(("ffmpeg -nostdin -v error -y " + arguments).c_str()) == 0;
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id keeps test processes running side by side apart, and the counter does the
    // same for directories within one process.
    _path = std::filesystem::temp_directory_path() /
            ("korvane-audio-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    // With an error_code a failed removal is not thrown out of the destructor, which would end the
    // program.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

std::vector<std::int16_t> TestSignal(int rate, int channels, std::uint32_t frames) {
    std::vector<std::int16_t> samples(std::size_t(frames) * channels);
    for (std::uint32_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            // Channel 0 carries 220 Hz and channel 1 440 Hz, so swapped channels would show; the
            // weights 0.3 and 0.2 keep v within 0.5 of zero.
            double t = double(i) / rate;
            double v = 0.3 * std::sin(2 * M_PI * (220.0 * (c + 1)) * t) + 0.2 * std::sin(2 * M_PI * 1375.0 * t);
            samples[std::size_t(i) * channels + c] = std::int16_t(std::lround(v * 32767));
        }
    return samples;
}

void WriteWav(const std::string& path, int rate, int channels, std::span<const std::int16_t> samples) {
    std::ofstream f(path, std::ios::binary);
    auto dataBytes = std::uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the file: 44 header bytes less 8, plus the data.
    PutLe(f, 36 + dataBytes, 4);
    f.write("WAVEfmt ", 8);
    PutLe(f, 16, 4);
    PutLe(f, 1, 2);
    PutLe(f, std::uint32_t(channels), 2);
    PutLe(f, std::uint32_t(rate), 4);
    PutLe(f, std::uint32_t(rate * channels * 2), 4);
    PutLe(f, std::uint32_t(channels * 2), 2);
    PutLe(f, 16, 2);
    f.write("data", 4);
    PutLe(f, dataBytes, 4);
    for (std::int16_t s : samples) PutLe(f, std::uint16_t(s), 2);
}

void WriteBytes(const std::string& path, std::span<const char> bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool Encode(const std::string& input, const std::string& output, const std::string& arguments) {
    return RunFfmpeg("-i " + Quote(input) + " " + arguments + " " + Quote(output));
}

std::vector<std::int16_t> FfmpegDecode(const std::string& path, const std::string& decoder) {
    std::string raw = TestSupport::Shell("ffmpeg -nostdin -v error " + (decoder.empty() ? "" : "-c:a " + decoder + " ") + "-i " +
                                         Quote(path) + " -f s16le -acodec pcm_s16le -");
    std::vector<std::int16_t> samples(raw.size() / 2);
    // Casting through uint8_t keeps a low byte such as 0xFF from being sign-extended over the high
    // byte.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(std::uint8_t(raw[2 * i]) | (std::uint8_t(raw[2 * i + 1]) << 8));
    return samples;
}

std::int64_t ProbeLengthSamples(const std::string& path) {
    std::string text = TestSupport::Shell("ffprobe -v error -select_streams a:0 -show_entries stream=duration_ts,time_base,sample_rate "
                               "-of default=noprint_wrappers=1 " + Quote(path));
    long long ts = -1, num = 0, den = 0, rate = 0;
    std::size_t at;
    if ((at = text.find("duration_ts=")) != std::string::npos) ts = std::atoll(text.c_str() + at + 12);
    if ((at = text.find("time_base=")) != std::string::npos) std::sscanf(text.c_str() + at + 10, "%lld/%lld", &num, &den);
    if ((at = text.find("sample_rate=")) != std::string::npos) rate = std::atoll(text.c_str() + at + 12);
    if (ts < 0 || num <= 0 || den <= 0 || rate <= 0) return -1;
    // Adding half the divisor rounds to the nearest sample: 1299 ticks of 1/1000 s at 44100 Hz are
    // 57285.9 samples and give 57286.
    return (ts * num * rate + den / 2) / den;
}

} // namespace AudioTestFiles
