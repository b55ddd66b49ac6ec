/*
 * Replays stored corpus files through the fuzz targets, then feeds them randomly damaged copies of
 * the same files. The test parameter pairs a corpus folder with one entry point, so a new target
 * needs a further FuzzCase and a folder holding at least one file. No output is compared: a run
 * passes when the target returns and no exception escapes it.
 */
#include "Fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Target = std::function<void(const std::uint8_t*, std::size_t)>;

Bytes ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// One random change of the kinds that break parsers: flipped bits, overwritten bytes, cuts,
// repeated and inserted runs, extreme size fields.
Bytes Mutated(Bytes bytes, std::mt19937& random) {
    // Gives an index from 0 to n - 1. The zero case is split off because n - 1 would wrap round to
    // the largest size_t.
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const int changes = 1 + int(pick(4));
    // A cut can leave nothing, and the loop must then stop: the other cases index into the bytes.
    // The result may therefore be empty.
    for (int c = 0; c < changes && !bytes.empty(); ++c) {
        switch (pick(6)) {
        case 0: bytes[pick(bytes.size())] ^= std::uint8_t(1u << pick(8)); break;
        case 1: bytes[pick(bytes.size())] = std::uint8_t(pick(256)); break;
        case 2: bytes.resize(pick(bytes.size())); break;
        case 3: {
            const std::size_t at = pick(bytes.size()), n = std::min<std::size_t>(pick(64) + 1, bytes.size() - at);
            bytes.insert(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at),
                         bytes.begin() + std::ptrdiff_t(at + n));
            break;
        }
        case 4: bytes.insert(bytes.begin() + std::ptrdiff_t(pick(bytes.size())), pick(32) + 1, std::uint8_t(pick(256))); break;
        default: {
            const std::size_t at = pick(bytes.size());
            // Up to four neighbouring bytes, each set to 0xFF or 0x00 by its own draw. The range
            // stops at the end: with 10 bytes and `at` 8, bytes 8 and 9 change.
            for (std::size_t i = at; i < std::min(bytes.size(), at + 4); ++i) bytes[i] = pick(2) ? 0xFF : 0x00;
        }
        }
    }
    return bytes;
}

struct FuzzCase {
    const char* name;
    const char* corpus;
    Target target;
};

class CorpusReplay : public ::testing::TestWithParam<FuzzCase> {};

// The committed seeds, then seeded mutations of them for a bounded time: the sanitizers report
// any crash, overflow or leak on the way. The seed is fixed, so a failure repeats.
TEST_P(CorpusReplay, SurvivesTheSeedsAndTheirMutations) {
    const FuzzCase& c = GetParam();
    std::vector<Bytes> seeds;
    for (const auto& e : fs::directory_iterator(fs::path(KORVANE_FUZZ_CORPUS_DIR) / c.corpus)) seeds.push_back(ReadFile(e.path()));
    // Must stay fatal, since the loop below takes a remainder by seeds.size().
    ASSERT_FALSE(seeds.empty());
    for (const auto& seed : seeds) c.target(seed.data(), seed.size());
    c.target(nullptr, 0);

    std::mt19937 random(20261224);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    int runs = 0;
    while (std::chrono::steady_clock::now() < until && runs < 20000) {
        // Takes the seeds in turn, so with three seeds run 4 changes seed 1. Changes start from
        // the stored seed and don't pile up from run to run.
        const Bytes input = Mutated(seeds[std::size_t(runs) % seeds.size()], random);
        c.target(input.data(), input.size());
        ++runs;
    }
    RecordProperty("mutations", runs);
    EXPECT_GT(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay,
                         ::testing::Values(FuzzCase{"AudioFile", "audio", &FuzzTargets::AudioFile},
                                           FuzzCase{"SaveFile", "save", &FuzzTargets::SaveFile}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
