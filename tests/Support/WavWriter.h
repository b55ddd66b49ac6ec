/*
 * Builds a whole WAV file in memory and writes it in one go, so a test can have a sound of an
 * exact rate and length. The info entries are gathered first, because the RIFF and LIST sizes that
 * precede them depend on their length.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace TestSupport {

// Writes a small 16-bit mono PCM WAV file of silence with an optional LIST/INFO title and artist.
inline void WriteWav(const std::filesystem::path& file, std::uint32_t sampleRate, std::uint32_t samples,
                     const std::string& title = {}, const std::string& artist = {}) {
    std::vector<char> out;
    // Lowest byte first, as RIFF wants it: 44100 (0xAC44) becomes 44 AC 00 00.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(static_cast<char>(v)); out.push_back(static_cast<char>(v >> 8)); };
    auto tag = [&](const char* id) { out.insert(out.end(), id, id + 4); };

    std::vector<char> info;
    auto infoEntry = [&](const char* id, const std::string& text) {
        if (text.empty()) return;
        // The size counts the closing zero but not the pad byte: "Song" has size 5 and takes 8 + 5
        // + 1 = 14 bytes.
        std::uint32_t size = static_cast<std::uint32_t>(text.size() + 1);
        info.insert(info.end(), id, id + 4);
        for (int i = 0; i < 4; ++i) info.push_back(static_cast<char>(size >> (8 * i)));
        info.insert(info.end(), text.begin(), text.end());
        info.push_back('\0');
        if (size % 2) info.push_back('\0');
    };
    infoEntry("INAM", title);
    infoEntry("IART", artist);

    std::uint32_t dataSize = samples * 2;
    std::uint32_t listSize = info.empty() ? 0 : static_cast<std::uint32_t>(12 + info.size());
    tag("RIFF");
    // "WAVE", the whole fmt chunk, the LIST chunk and the data chunk with its header: 100 samples
    // without texts give 4 + 24 + 0 + 8 + 200 = 236.
    u32(4 + 24 + listSize + 8 + dataSize);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);                     // PCM
    u16(1);                     // mono
    u32(sampleRate);
    u32(sampleRate * 2);
    u16(2);
    u16(16);
    if (!info.empty()) {
        tag("LIST");
        u32(static_cast<std::uint32_t>(4 + info.size()));
        tag("INFO");
        out.insert(out.end(), info.begin(), info.end());
    }
    tag("data");
    u32(dataSize);
    out.resize(out.size() + dataSize, 0);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

} // namespace TestSupport
