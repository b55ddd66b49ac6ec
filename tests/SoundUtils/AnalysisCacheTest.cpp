/*
 * Exercises the on-disk store of track analyses: an entry is found by a key made from the track's
 * bytes and the analysis settings, checked when loaded, and dropped by age once the folder grows
 * too large. Decode counts tell a stored result from a recomputed one. The damage cases change a
 * valid entry at fixed offsets, resealing the checksum where a later check is to be reached, then
 * expect a warning, a new analysis and the original bytes back. The remaining tests cover the
 * stored length, eviction order and several processes writing one entry.
 */
#include "SoundUtils/AnalysisCache.h"

#include "Engine/Audio/Decoder.h"
#include "Engine/Audio/System.h"
#include "Engine/Storage/DataFolders.h"
#include "SoundUtils/TrackAnalyzer.h"
#include "Support/LogCapture.h"
#include "Support/RunKorvane.h"
#include "Support/TempHome.h"

#include <openssl/evp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using SoundUtils::AnalysisCache;
using SoundUtils::LevelTrackAnalysis;

// A file that cannot be opened comes back as an empty string, not as an error.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream truncates old content and closes at the end of the statement, so the bytes
// are out before the next statement reads the file.
void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The stored layout, as far as the damage below needs it.
constexpr std::size_t kVersionAt = 12;
// The key takes 64 characters, 16 to 79, so the row count follows directly at 80.
constexpr std::size_t kKeyAt = 16;
constexpr std::size_t kRowsAt = 80;
constexpr std::size_t kRateAt = 96;
constexpr std::size_t kChannelsAt = 100;
constexpr std::size_t kFramesAt = 104;
constexpr std::size_t kDigest = 32;

// Seals damaged bytes with a fresh checksum, so that only the damage itself can be noticed.
std::string Resealed(std::string bytes) {
    // Needs at least 32 bytes: on a shorter string the unsigned subtraction would wrap to a huge
    // size. The old digest has to go before hashing, as it does not cover itself.
    bytes.resize(bytes.size() - kDigest);
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), md, &length, EVP_sha256(), nullptr);
    bytes.append(reinterpret_cast<const char*>(md), length);
    return bytes;
}

std::string Key(char digit) { return std::string(64, digit); }

// An analysis of `rows` windows of a 44.1 kHz mono track, with made-up values.
LevelTrackAnalysis Sample(std::size_t rows, float scale = 1.0f) {
    // The lengths must agree with each other or Load would refuse the entry, so frames is derived
    // from rows and the amplitude count from frames: 1000 rows give 500 * kFftSize frames. With a
    // positive scale no value is negative, which Load would refuse too. Different scales give
    // different values in entries of the same shape.
    LevelTrackAnalysis a;
    a.rows = rows;
    a.decoded = {44100, 1, std::uint32_t(rows / 2 * LevelTrackAnalysis::kFftSize)};
    const int amplitudes = SoundUtils::TrackAnalyzer::AmplitudeCount(a.decoded.frames, 44100, LevelTrackAnalysis::kSamplesPerSec);
    for (std::size_t i = 0; i < rows; ++i) a.beatmap.push_back(i % 7 == 0 ? scale * float(i) : 0.0f);
    for (int i = 0; i < amplitudes; ++i) a.amplitudes.push_back(scale * 0.25f * float(i % 5));
    return a;
}

// Overwrites four bytes in place, lowest first: 11025 is 0x2B11 and becomes 11 2B 00 00. The
// string must already reach that far.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = char(v >> (8 * i));
}

// Floats are compared exactly, because storing and loading must not round them.
void ExpectSame(const LevelTrackAnalysis& a, const LevelTrackAnalysis& b) {
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.amplitudes, b.amplitudes);
    EXPECT_EQ(a.beatmap, b.beatmap);
    EXPECT_EQ(a.decoded.sampleRate, b.decoded.sampleRate);
    EXPECT_EQ(a.decoded.channels, b.decoded.channels);
    EXPECT_EQ(a.decoded.frames, b.decoded.frames);
}

// googletest builds a new fixture object for each test, so each has its own home and track. home
// is declared before track because the path is built from it.
class AnalysisCacheTest : public ::testing::Test {
protected:
    TestSupport::TempHome home;
    fs::path track = home.path() / "track.wav";

    void SetUp() override { fs::copy_file(TestSupport::Fixture("click_44100_mono.wav"), track); }
    // maxBytes is static and outlives the test; a small bound left behind would make Store drop or
    // refuse entries in the next one.
    void TearDown() override { AnalysisCache::maxBytes = AnalysisCache::kDefaultMaxBytes; }
};

TEST_F(AnalysisCacheTest, ASecondAnalysisReadsTheStoredOneWithoutDecoding) {
    // The counter is not reset between tests, so only the difference from this point means
    // anything.
    const std::uint64_t before = LevelTrackAnalysis::FileDecodes();
    const auto first = AnalysisCache::Analyze(track);
    ASSERT_TRUE(first);
    EXPECT_EQ(LevelTrackAnalysis::FileDecodes() - before, 1u);
    const fs::path entry = AnalysisCache::EntryPath(*AnalysisCache::KeyOf(track));
    ASSERT_TRUE(fs::is_regular_file(entry));
    EXPECT_EQ(entry.parent_path(), Engine::DataFolders::Cache() / "analysis");

    // An hour is far more than any rounding of file times, so a later time below must come from
    // the second Analyze.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(entry, old);
    const auto second = AnalysisCache::Analyze(track);
    ASSERT_TRUE(second);
    EXPECT_EQ(LevelTrackAnalysis::FileDecodes() - before, 1u);
    ExpectSame(*second, *first);
    // Compares with an analysis made past the cache. It has to follow the count check, which a
    // further decode would upset.
    ExpectSame(*second, *LevelTrackAnalysis::AnalyzeFile(track.string()));
    EXPECT_GT(fs::last_write_time(entry), old); // used just now: the last to be dropped
}

TEST_F(AnalysisCacheTest, TheKeyFollowsTheBytesAndTheSettingsNotTheName) {
    const auto key = AnalysisCache::KeyOf(track);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 64u);
    const fs::path copy = home.path() / "renamed copy.wav";
    fs::copy_file(track, copy);
    EXPECT_EQ(AnalysisCache::KeyOf(copy), key);
    // The second argument takes the place of the settings that go into the key, so the same bytes
    // analysed with other settings get another entry.
    EXPECT_NE(AnalysisCache::KeyOf(track, AnalysisCache::Settings() + " other"), key);

    std::string bytes = ReadBytes(copy);
    bytes[bytes.size() / 2] ^= 1; // one sample's lowest bit
    WriteBytes(copy, bytes);
    EXPECT_NE(AnalysisCache::KeyOf(copy), key);
    EXPECT_FALSE(AnalysisCache::KeyOf(home.path() / "missing.wav"));
    // The version is part of the settings text and so of the key: raising kVersion gives a track a
    // new key, and its old entry is no longer looked up.
    EXPECT_NE(AnalysisCache::Settings().find("level analysis " + std::to_string(LevelTrackAnalysis::kVersion)), std::string::npos);
}

struct Damage {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* reason; // what the warning names
    // Gets the path as well as the intact bytes, so a case can rewrite the content or put
    // something other than a file there.
    std::function<void(const fs::path& entry, const std::string& valid)> apply;
};

class DamagedEntry : public AnalysisCacheTest, public ::testing::WithParamInterface<Damage> {};

// Whatever is wrong with the stored entry, it is not used: the track is decoded and analysed again,
// gives what a fresh analysis gives, and the entry is written anew.
TEST_P(DamagedEntry, IsIgnoredAndWrittenAgain) {
    // Writes the valid entry to be damaged; the result is also what the second analysis has to
    // repeat.
    const auto fresh = AnalysisCache::Analyze(track);
    ASSERT_TRUE(fresh);
    const std::string key = *AnalysisCache::KeyOf(track);
    const fs::path entry = AnalysisCache::EntryPath(key);
    const std::string valid = ReadBytes(entry);
    GetParam().apply(entry, valid);
    {
        // Load runs on its own first, so the one warning counted is its own. The matched text
        // shows that the intended check refused the entry, not an earlier one.
        const TestSupport::LogCapture log;
        EXPECT_FALSE(AnalysisCache::Load(key));
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, GetParam().reason), 1);
    }

    const std::uint64_t before = LevelTrackAnalysis::FileDecodes();
    const auto again = AnalysisCache::Analyze(track);
    ASSERT_TRUE(again);
    EXPECT_EQ(LevelTrackAnalysis::FileDecodes() - before, 1u);
    ExpectSame(*again, *fresh);
    // symlink_status looks at the path itself: a link left in place would fail here even if it led
    // to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry)));
    // Holds only while storing the same analysis twice gives the same bytes, so nothing such as a
    // time of writing may go into an entry.
    EXPECT_EQ(ReadBytes(entry), valid);
}

// Without reseal the length or checksum test must catch the change; with it the checksum matches,
// and the check of the changed field itself has to.
auto Rewrite(std::function<void(std::string&)> change, bool reseal) {
    return [change, reseal](const fs::path& entry, const std::string& valid) {
        std::string bytes = valid;
        change(bytes);
        WriteBytes(entry, reseal ? Resealed(bytes) : bytes);
    };
}

// Values are little-endian, which explains the odd offsets. RowCountTooBig writes
// 0x0fffffffffffffff, seven ff bytes and then 0f on top. The last float ends just before the
// digest: NegativeValue sets its top byte to 0xbf, whose high bit is the sign, and NotANumber
// writes 0x7fc00000, a quiet NaN. Foreign is 47 bytes of text, less than the 108 that the fields
// up to the frame count take.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedEntry,
    ::testing::Values(
        Damage{"Empty", "too short", Rewrite([](std::string& b) { b.clear(); }, false)},
        Damage{"Truncated", "checksum", Rewrite([](std::string& b) { b.resize(b.size() / 2); }, false)},
        Damage{"OneByteLess", "checksum", Rewrite([](std::string& b) { b.pop_back(); }, false)},
        Damage{"FlippedValue", "checksum", Rewrite([](std::string& b) { b[b.size() - kDigest - 3] ^= 0x10; }, false)},
        Damage{"Foreign", "too short", Rewrite([](std::string& b) { b = "not an analysis at all, just text in its place\n"; }, false)},
        Damage{"OtherVersion", "another analysis version", Rewrite([](std::string& b) { b[kVersionAt] = char(b[kVersionAt] + 1); }, true)},
        Damage{"OtherTracksKey", "another track", Rewrite([](std::string& b) { b.replace(kKeyAt, 64, Key('e')); }, true)},
        Damage{"RowCountTooBig", "lengths do not match", Rewrite([](std::string& b) { b.replace(kRowsAt, 8, std::string(7, '\xff') + '\x0f'); }, true)},
        Damage{"RowCountOneMore", "lengths do not match", Rewrite([](std::string& b) { b[kRowsAt] = char(b[kRowsAt] + 1); }, true)},
        Damage{"NoChannels", "sample format", Rewrite([](std::string& b) { PutU32(b, kChannelsAt, 0); }, true)},
        Damage{"ThreeChannels", "sample format", Rewrite([](std::string& b) { PutU32(b, kChannelsAt, 3); }, true)},
        Damage{"NoRate", "sample format", Rewrite([](std::string& b) { PutU32(b, kRateAt, 0); }, true)},
        Damage{"AnotherRate", "do not match its length", Rewrite([](std::string& b) { PutU32(b, kRateAt, 11025); }, true)},
        Damage{"AHugeLength", "do not match its length", Rewrite([](std::string& b) { PutU32(b, kFramesAt, 0xffffffffu); }, true)},
        Damage{"NegativeValue", "a value no analysis gives", Rewrite([](std::string& b) { b[b.size() - kDigest - 1] = char(0x80 | 0x3f); }, true)},
        Damage{"NotANumber", "a value no analysis gives", Rewrite([](std::string& b) { b.replace(b.size() - kDigest - 4, 4, std::string("\x00\x00\xc0\x7f", 4)); }, true)},
        Damage{"AFolderInItsPlace", "no regular file",
               [](const fs::path& entry, const std::string&) {
                   // The file must go first, since create_directory does not replace one.
                   fs::remove(entry);
                   fs::create_directory(entry);
               }},
        Damage{"ALinkToAnotherFile", "no regular file",
               [](const fs::path& entry, const std::string& valid) {
                   // Two levels up is the folder that holds the analysis folder, so the target is
                   // not itself among the entries. It gets the valid bytes, which leaves the link
                   // as the one thing to object to.
                   const fs::path elsewhere = entry.parent_path().parent_path() / "elsewhere";
                   WriteBytes(elsewhere, valid);
                   fs::remove(entry);
                   fs::create_symlink(elsewhere, entry);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored shape is the one a decode gives, and a track's sound takes its length from it instead
// of measuring the file again.
TEST_F(AnalysisCacheTest, TheStoredLengthIsTheDecodedOneAndPlaysTheTrack) {
    for (const char* fixture : {"click_44100_mono.wav", "click_44100_stereo.mp3", "click_96000_stereo.wav"}) {
        SCOPED_TRACE(fixture);
        const std::string file = TestSupport::Fixture(fixture);
        // The home is new and the fixtures differ in content, so none has an entry before its own
        // Analyze.
        EXPECT_FALSE(AnalysisCache::StoredLength(file));
        ASSERT_TRUE(AnalysisCache::Analyze(file));
        const auto stored = AnalysisCache::StoredLength(file);
        const auto decoded = Engine::Audio::DecodeFile(file);
        ASSERT_TRUE(stored && decoded);
        EXPECT_EQ(stored->sampleRate, decoded->sampleRate);
        EXPECT_EQ(stored->channels, decoded->channels);
        EXPECT_EQ(stored->frames, decoded->frames);
    }

    // A length a few frames off, sealed as ours and still consistent with the values: the sound
    // created for the track shows it, so the file was not measured.
    const auto analysis = AnalysisCache::Analyze(track);
    ASSERT_TRUE(analysis);
    const std::uint32_t frames = analysis->decoded.frames;
    // Looks for the nearest greater length that still gives the same row and amplitude counts, as
    // Load would refuse others. The assertion ends the search within 100 frames.
    std::uint32_t forged = frames + 1;
    while (LevelTrackAnalysis::SpectrogramCount(forged) != int(analysis->rows) ||
           SoundUtils::TrackAnalyzer::AmplitudeCount(forged, 44100, LevelTrackAnalysis::kSamplesPerSec) != int(analysis->amplitudes.size()))
        ASSERT_LT(++forged, frames + 100);
    const fs::path entry = AnalysisCache::EntryPath(*AnalysisCache::KeyOf(track));
    std::string bytes = ReadBytes(entry);
    PutU32(bytes, kFramesAt, forged);
    WriteBytes(entry, Resealed(bytes));
    Engine::Audio::System audio(4, Engine::Audio::Output::Virtual);
    // The same file is opened twice, once without a length and once with the forged one, so a
    // difference between the two can come only from the length passed in.
    const Engine::Audio::Sound measured = audio.CreateSound(track.string());
    const Engine::Audio::Sound known = audio.CreateSound(track.string(), *AnalysisCache::StoredLength(track));
    EXPECT_EQ(audio.GetLength(measured, Engine::Audio::TimeUnit::Pcm), frames);
    EXPECT_EQ(audio.GetLength(known, Engine::Audio::TimeUnit::Pcm), forged);
    // A shape with no channels or no sample rate gives an empty sound.
    EXPECT_FALSE(audio.CreateSound(track.string(), {44100, 0, frames}));
    EXPECT_FALSE(audio.CreateSound(track.string(), {0, 1, frames}));
}

// The least recently used entries go first once the folder outgrows its bound.
TEST_F(AnalysisCacheTest, TheOldestEntriesAreDroppedFirst) {
    const LevelTrackAnalysis sample = Sample(1000);
    ASSERT_TRUE(AnalysisCache::Store(Key('a'), sample));
    const std::uint64_t entryBytes = fs::file_size(AnalysisCache::EntryPath(Key('a')));
    // Room for three and a half entries of equal size: three fit, and a fourth forces one out.
    AnalysisCache::maxBytes = 3 * entryBytes + entryBytes / 2;
    ASSERT_TRUE(AnalysisCache::Store(Key('b'), sample));
    ASSERT_TRUE(AnalysisCache::Store(Key('c'), sample));
    // Times are set by hand, so the order does not hang on how fast the entries were stored or how
    // finely the file system keeps time.
    const auto now = fs::file_time_type::clock::now();
    auto age = [&](char k, int minutes) { fs::last_write_time(AnalysisCache::EntryPath(Key(k)), now - std::chrono::minutes(minutes)); };
    age('a', 20);
    age('b', 30); // b was used longest ago
    age('c', 10);
    // Compares the exact set of entries; keys must be given in alphabetical order, because found
    // is built that way.
    auto present = [](const std::string& keys) {
        std::string found;
        for (char k : std::string("abcdef"))
            if (fs::exists(AnalysisCache::EntryPath(Key(k)))) found += k;
        return found == keys;
    };
    // The new entry is the youngest, so b at 30 minutes goes and a, c and d stay.
    ASSERT_TRUE(AnalysisCache::Store(Key('d'), sample));
    EXPECT_TRUE(present("acd"));
    // Now a, at 20 minutes, is the oldest and goes next.
    ASSERT_TRUE(AnalysisCache::Store(Key('f'), sample));
    EXPECT_TRUE(present("cdf"));
    for (char k : std::string("cdf")) {
        const auto loaded = AnalysisCache::Load(Key(k));
        ASSERT_TRUE(loaded) << k;
        ExpectSame(*loaded, sample);
    }
    AnalysisCache::maxBytes = entryBytes - 1; // one analysis alone is too big to keep
    EXPECT_FALSE(AnalysisCache::Store(Key('a'), sample));
    EXPECT_FALSE(fs::exists(AnalysisCache::EntryPath(Key('a'))));
}

// Games on one home store and read the same entries at once: a reader sees a whole entry or none.
TEST_F(AnalysisCacheTest, GamesStoringTheSameEntryAtOnceNeverReadAPartialOne) {
    std::vector<pid_t> children;
    for (int child = 0; child < 3; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A failed EXPECT in a child would be recorded in that process alone, so the result
            // travels as the exit status. _exit skips the destructors and exit handlers inherited
            // from the parent.
            bool ok = true;
            for (int i = 0; i < 40 && ok; ++i) {
                const LevelTrackAnalysis mine = Sample(20000, float(child + 1));
                ok = AnalysisCache::Store(Key('c'), mine);
                // Another process may have replaced the entry meanwhile, with values of another
                // scale. Only the row count is common to all writers, so only that is compared.
                if (const auto read = AnalysisCache::Load(Key('c'))) ok = ok && read->rows == mine.rows;
            }
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    // Reads while the children write; finding no entry is allowed, finding one with another row
    // count is not.
    for (int i = 0; i < 40; ++i)
        if (const auto read = AnalysisCache::Load(Key('c'))) { EXPECT_EQ(read->rows, 20000u); }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // With the writers finished, a whole entry must be there, whichever process stored last.
    EXPECT_TRUE(AnalysisCache::Load(Key('c')));
    for (const auto& file : fs::directory_iterator(AnalysisCache::Folder()))
        EXPECT_EQ(file.path().extension(), ".analysis") << file.path(); // no temporary file left behind
}

} // namespace
