#include "SoundUtils/LevelTrackAnalysis.h"

#include "Engine/Audio/Decoder.h"
#include "Support/RunKorvane.h"
#include "Support/TempHome.h"

#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using SoundUtils::LevelTrackAnalysis;
using TestSupport::Fixture;

// The first 8 bytes of the SHA-256 of the values' bytes, in hex: an exact fingerprint.
std::string Fingerprint(const std::vector<float>& values) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(values.data(), values.size() * sizeof(float), md, &length, EVP_sha256(), nullptr);
    std::string hex;
    char byte[3];
    for (unsigned int i = 0; i < 8; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", md[i]);
        hex += byte;
    }
    return hex;
}

std::size_t Beats(const std::vector<float>& beatmap) {
    std::size_t n = 0;
    for (float b : beatmap) n += b > 0.0f;
    return n;
}

std::string Corpus(const std::string& name) { return std::string(KORVANE_FUZZ_CORPUS_DIR) + "/audio/" + name; }

struct Reference {
    std::string file;
    std::size_t rows;
    std::size_t amplitudes;
    std::size_t beats;
    std::string amplitudeFingerprint;
    std::string beatmapFingerprint;
};

// What the analysis gave for each fixture when it still held the whole decoded track and the whole
// spectrogram. The values must never change, whichever way the samples reach the analysis.
const std::vector<Reference> kReferences = {
    {Fixture("click_22050_mono.wav"), 226, 336, 12, "4f1b99d9ed257970", "46e3846478966dec"},
    {Fixture("click_22050_stereo.wav"), 226, 336, 12, "2ae8efde66be5e9d", "f6c64ff816bef4fd"},
    {Fixture("click_44100_mono.wav"), 452, 336, 8, "9efee84f84fb6296", "0f6d25aedaa094ca"},
    {Fixture("click_44100_stereo.wav"), 452, 336, 8, "724d9fe0ce88aedd", "0f6d25aedaa094ca"},
    {Fixture("click_48000_mono.wav"), 492, 336, 8, "519c2b57c1648e9a", "f54f82e0d7927524"},
    {Fixture("click_48000_stereo.wav"), 492, 336, 8, "69f7d72d93d6fdeb", "bb1c53a42418e164"},
    {Fixture("click_96000_mono.wav"), 984, 336, 10, "6a25e5257ea74c9d", "208281e9564061d5"},
    {Fixture("click_96000_stereo.wav"), 984, 336, 10, "8402bc35af989b46", "cc7de3cd90a459c2"},
    {Fixture("click_44100_stereo.mp3"), 452, 336, 8, "82c6df0165dd59de", "a33e1532765e9857"},
    {Fixture("silence_44100_stereo.wav"), 214, 160, 0, "9e132485d5107211", "ab9ac8d62fd06474"},
    {Fixture("song90_44100_stereo.wav"), 3874, 2880, 316, "6810fb3d59a2e418", "22133f9bc5b83f59"},
    {Fixture("short_44100_mono.wav"), 0, 1, 0, "df3f619804a92fdb", "e3b0c44298fc1c14"},
    {Corpus("seed.flac"), 2, 9, 0, "50972d40eca18fb4", "af5570f5a1810b7a"},
    {Corpus("seed.m4a"), 2, 9, 0, "316e60e4202c9baf", "af5570f5a1810b7a"},
    {Corpus("seed.mp3"), 2, 9, 0, "7f8e772a00ffd2a6", "af5570f5a1810b7a"},
    {Corpus("seed.ogg"), 2, 9, 0, "18631f7e3eb6383e", "af5570f5a1810b7a"},
    {Corpus("seed.opus"), 14, 9, 5, "e970fd13a99e13c5", "5bb1cb346a3bedd9"},
    {Corpus("seed.wav"), 2, 9, 0, "50972d40eca18fb4", "af5570f5a1810b7a"},
};

void ExpectReference(const LevelTrackAnalysis& a, const Reference& r) {
    EXPECT_EQ(a.rows, r.rows);
    EXPECT_EQ(a.beatmap.size(), r.rows);
    EXPECT_EQ(a.amplitudes.size(), r.amplitudes);
    EXPECT_EQ(Beats(a.beatmap), r.beats);
    EXPECT_EQ(Fingerprint(a.amplitudes), r.amplitudeFingerprint);
    EXPECT_EQ(Fingerprint(a.beatmap), r.beatmapFingerprint);
}

class AnalysisReference : public ::testing::TestWithParam<Reference> {};

// FFmpeg's floating-point decoders (AAC, Vorbis, Opus) round differently on another processor: a
// cross build's test run only compares the two ways of analysing those files with each other.
bool DecodedAlikeEverywhere(const std::string& file) {
    const std::string extension = std::filesystem::path(file).extension().string();
    return !KORVANE_CROSS_COMPILED || extension == ".wav" || extension == ".flac" || extension == ".mp3";
}

TEST_P(AnalysisReference, StreamedFromTheFileAndFromDecodedSamplesAlike) {
    const Reference& r = GetParam();
    const std::optional<LevelTrackAnalysis> streamed = LevelTrackAnalysis::AnalyzeFile(r.file);
    ASSERT_TRUE(streamed);
    const auto audio = Engine::Audio::DecodeFile(r.file);
    ASSERT_TRUE(audio);
    const LevelTrackAnalysis direct = LevelTrackAnalysis::Analyze({audio->samples, audio->sampleRate, audio->channels});
    EXPECT_EQ(streamed->rows, direct.rows);
    EXPECT_EQ(streamed->amplitudes, direct.amplitudes);
    EXPECT_EQ(streamed->beatmap, direct.beatmap);
    if (DecodedAlikeEverywhere(r.file)) ExpectReference(direct, r);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AnalysisReference, ::testing::ValuesIn(kReferences), [](const auto& info) {
    std::string name = std::filesystem::path(info.param.file).filename().string();
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
});

std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PassCase {
    const char* name;
    std::function<std::string()> bytes; // of the track file
    std::uint64_t decodes;
};

class AnalysisPasses : public ::testing::TestWithParam<PassCase> {};

// A file is decoded once when the length the decoder expects for it holds; only when the decode
// gives another length is it decoded again, now that the length is known. Either way it analyses
// like its decoded samples.
TEST_P(AnalysisPasses, DecodeAgainOnlyWhenTheExpectedLengthFails) {
    const PassCase& c = GetParam();
    const TestSupport::TempHome home;
    const std::string file = (home.path() / "track").string();
    std::ofstream(file, std::ios::binary) << c.bytes();

    const std::uint64_t before = LevelTrackAnalysis::FileDecodes();
    const std::optional<LevelTrackAnalysis> streamed = LevelTrackAnalysis::AnalyzeFile(file);
    EXPECT_EQ(LevelTrackAnalysis::FileDecodes() - before, c.decodes);
    ASSERT_TRUE(streamed);
    const auto audio = Engine::Audio::DecodeFile(file);
    ASSERT_TRUE(audio);
    const LevelTrackAnalysis direct = LevelTrackAnalysis::Analyze({audio->samples, audio->sampleRate, audio->channels});
    EXPECT_EQ(streamed->rows, direct.rows);
    EXPECT_EQ(streamed->amplitudes, direct.amplitudes);
    EXPECT_EQ(streamed->beatmap, direct.beatmap);
    EXPECT_GT(direct.rows, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnalysisPasses,
    ::testing::Values(
        // The header's length holds.
        PassCase{"Wav", [] { return ReadBytes(Fixture("click_44100_mono.wav")); }, 1},
        // The header promises more than the file holds: the packets are counted first.
        PassCase{"WavCutShort",
                 [] {
                     std::string b = ReadBytes(Fixture("click_44100_mono.wav"));
                     b.resize(b.size() * 3 / 5);
                     return b;
                 },
                 1},
        // The encoder's delay and padding are taken off the stated length by counting the packets.
        PassCase{"Mp3", [] { return ReadBytes(Fixture("click_44100_stereo.mp3")); }, 1},
        // Two files back to back whose rates differ: the second part is resampled to the first's
        // rate, so only the decode itself tells the length.
        PassCase{"Mp3WhoseRateChanges",
                 [] { return ReadBytes(Fixture("click_44100_stereo.mp3")) + ReadBytes(Fixture("click_48000_stereo.mp3")); }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
