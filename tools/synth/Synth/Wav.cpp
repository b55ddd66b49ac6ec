/*
 * Writes a Pcm as a WAV file in one forward pass. All sizes are worked out before the first byte
 * goes out, so nothing has to be patched afterwards; a new chunk must therefore be added to the
 * RIFF size as well. The header goes through Put16 and Put32, which fix the byte order whatever
 * the host uses.
 */
#include "Synth/Pcm.h"

#include <bit>
#include <fstream>
#include <string>

namespace Synth {
namespace {

void Put32(std::ofstream& out, std::uint32_t v) {
    const char bytes[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    out.write(bytes, 4);
}

void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    out.write(bytes, 2);
}

// An INFO sub-chunk: id, size, the text with its terminating zero, padded to an even size.
std::string InfoEntry(const char* id, const std::string& text) {
    // No text, no entry; with both tags empty the whole LIST chunk is left out.
    if (text.empty()) return {};
    std::string body = text + '\0';
    // "Neon Drift" has 10 characters, 11 with the zero and 12 with the padding; the size field
    // says 12 and the entry takes 20 bytes.
    if (body.size() % 2) body += '\0';
    std::string entry(id, 4);
    for (int i = 0; i < 4; ++i) entry += char((body.size() >> (8 * i)) & 0xff);
    return entry + body;
}

} // namespace

bool WriteWav(const Pcm& pcm, const std::string& path, const std::string& title, const std::string& artist) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(pcm.channels);
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    const std::string info = InfoEntry("INAM", title) + InfoEntry("IART", artist);
    // 12 bytes are the LIST id, its size field and the INFO id; the size field itself counts only
    // what follows it.
    const auto listBytes = info.empty() ? 0u : static_cast<std::uint32_t>(12 + info.size());
    out.write("RIFF", 4);
    // Everything after this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // header make 36.
    Put32(out, 36 + listBytes + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // integer PCM
    Put16(out, channels);
    Put32(out, rate);
    // Bytes per second, then bytes per frame: 176400 and 4 for 44100 Hz stereo.
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    if (!info.empty()) {
        out.write("LIST", 4);
        Put32(out, static_cast<std::uint32_t>(4 + info.size()));
        out.write("INFO", 4);
        out.write(info.data(), static_cast<std::streamsize>(info.size()));
    }
    out.write("data", 4);
    Put32(out, dataBytes);
    // On little-endian hosts the samples already lie in memory as the file needs them and go out
    // in one block.
    if constexpr (std::endian::native == std::endian::little) {
        out.write(reinterpret_cast<const char*>(pcm.samples.data()), static_cast<std::streamsize>(dataBytes));
    } else {
        for (std::int16_t s : pcm.samples) Put16(out, static_cast<std::uint16_t>(s));
    }
    return static_cast<bool>(out);
}

} // namespace Synth
