/*
 * Checks the binary format of a recorded run and what happens to a ghost file that is damaged.
 * Most tests take one valid sample, encode it, spoil either the fields or the bytes, and compare
 * the message that Decode throws. The encoded form ends in an eight-byte checksum over what comes
 * before it, so tests aimed at a later check have to seal the bytes again. The last test goes
 * through Ghosts, which turns a decoding failure into a missing ghost, a warning and a file moved
 * aside.
 */
#include "PlayerInfo/RunRecording.h"

#include "Constants/CommonConstants.h"
#include "PlayerInfo/Ghosts.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;
using Korvane::Constants::CommonConstants;
using Korvane::PlayerInfo::Ghosts;
using Korvane::PlayerInfo::RunRecording;
using Korvane::PlayerInfo::RunRecordingError;
using Korvane::PlayerInfo::SteeringChange;

namespace {

// Valid in each field, so a test that spoils one thing knows which check has to answer. The track
// is 64 characters long because Decode accepts nothing but a file hash there.
RunRecording Sample() {
    RunRecording run;
    run.track = std::string(64, 'c');
    run.trackPath = "/music/\xc3\xa9t\xc3\xa9.ogg";
    run.level = "LevelState_Vega";
    run.car = "Car_Default";
    run.mode = CommonConstants::levelArgs_mode_hard;
    run.frameStep = 1.0 / 60.0;
    run.clockOffset = -0.045;
    run.result = {380, 340, 2, 200, 233};
    // Lane taps (whole numbers) on a standing and a running clock, then tilt values bit for bit.
    run.steering = {{0, 12, 14.0f}, {0, 40, 0.0f}, {88200, 0, -14.0f}, {88200, 1, 0.0f}, {4000000, 0, 14.0f},
                    {4000735, 0, -5.6f}, {4001470, 0, 0.1f + 0.2f}, {4002205, 0, -0.0f}, {4002940, 0, 13.999999f}};
    return run;
}

// The checksum over everything before it, as the writer computes it.
std::string Resealed(std::string bytes) {
    // Cuts off the last eight bytes whatever they are, so a caller with a bare body must append
    // eight bytes of filler first.
    bytes.resize(bytes.size() - 8);
    std::uint64_t h = 14695981039346656037ull;
    // One step of 64-bit FNV-1a: the byte is mixed in first and the multiplication follows. The
    // other order would give a different hash.
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    char sum[8];
    std::memcpy(sum, &h, 8);
    return bytes.append(sum, 8);
}

// Turns the outcome into text that can be searched. Just RunRecordingError is caught, so an
// exception of another type escapes and fails the test.
std::string DecodeError(const std::string& bytes) {
    try {
        RunRecording::Decode(bytes);
    } catch (const RunRecordingError& e) {
        return e.what();
    }
    return "decoded";
}

} // namespace

TEST(RunRecording, EveryFieldComesBackExactly) {
    const RunRecording run = Sample();
    EXPECT_EQ(RunRecording::Decode(run.Encode()), run); // floats compared exactly
}

// A five-minute race of lane taps: a few bytes a tap.
TEST(RunRecording, LaneTapsTakeAFewBytesEach) {
    RunRecording run = Sample();
    run.steering.clear();
    for (std::uint32_t i = 0; i < 600; ++i) run.steering.push_back({1000 + i * 22050, 0, (i % 3 == 0) ? -14.0f : (i % 3 == 1 ? 0.0f : 14.0f)});
    const std::size_t bytes = run.Encode().size();
    // Allows 200 bytes for the other fields and 6 for each of the 600 changes, 3800 in all.
    EXPECT_LT(bytes, 200 + 600 * 6) << bytes;
    EXPECT_EQ(RunRecording::Decode(run.Encode()), run);
}

TEST(RunRecording, DamagedFilesAreRefusedSayingWhy) {
    const std::string good = Sample().Encode();
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x10;
    std::string newer = good;
    // The checksum is left as it was, yet the expected message is about the version. Decode
    // therefore has to look at the version before the checksum, so that a newer file is not
    // reported as damaged.
    newer[4] = 2; // the version byte after the magic
    // A count of changes far beyond what the bytes can hold, sealed so that only the count is wrong.
    // One change of a lane tap at the start takes three bytes, after a count byte of 1.
    RunRecording one = Sample();
    one.steering.resize(1);
    const std::string body = one.Encode().substr(0, one.Encode().size() - 8);
    // Makes sure the count byte really sits four from the end before it is replaced; a change in
    // the encoding would otherwise make the next line spoil something else.
    ASSERT_EQ(body[body.size() - 4], 1);
    // Puts a five-byte count in place of the single byte. With seven bits to a byte, lowest first,
    // ff ff ff ff 0f gives 28 + 4 one bits, which is 4294967295. The three bytes of the one change
    // stay behind it.
    const std::string hugeCount = body.substr(0, body.size() - 4) + "\xff\xff\xff\xff\x0f" + body.substr(body.size() - 3);
    // The text 12345678 in two of the cases is the filler that Resealed cuts off. In the last case
    // the x before it remains, as one byte too many under a correct checksum.
    const struct {
        const char* what;
        std::string bytes;
        const char* said;
    } cases[] = {
        {"empty", "", "does not start as one"},
        {"garbage", "this is not a recording at all, just some text", "does not start as one"},
        {"cut short", good.substr(0, good.size() / 2), "checksum"},
        {"one byte missing", good.substr(0, good.size() - 1), "checksum"},
        {"a byte flipped", flipped, "checksum"},
        {"a newer version", newer, "version 2"},
        {"a huge steering count", Resealed(hugeCount + "12345678"), "steering count is out of range"},
        {"bytes after its end", Resealed(good.substr(0, good.size() - 8) + "x12345678"), "bytes follow its end"},
    };
    for (const auto& c : cases) {
        const std::string error = DecodeError(c.bytes);
        EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
    }
}

// Fields a damaged (or hand-made) file could get wrong while its checksum still matches.
TEST(RunRecording, FieldsOutOfShapeAreRefused) {
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*spoil)(RunRecording&);
        const char* said;
    } cases[] = {
        {"a track that is no hash", [](RunRecording& r) { r.track = "song.ogg"; }, "not a file hash"},
        {"a mode that is not recorded", [](RunRecording& r) { r.mode = CommonConstants::levelArgs_mode_free; }, "not one that is recorded"},
        {"no car", [](RunRecording& r) { r.car.clear(); }, "no level or no car"},
        {"a negative frame step", [](RunRecording& r) { r.frameStep = -1; }, "frame step"},
        {"a clock offset that is not a number", [](RunRecording& r) { r.clockOffset = std::nan(""); }, "clock offset"},
        {"four stars", [](RunRecording& r) { r.result.stars = 4; }, "three stars"},
        {"steering back in time", [](RunRecording& r) { r.steering = {{10, 3, 14.0f}, {10, 3, 0.0f}}; }, "back in time"},
        {"an offset that is not a number", [](RunRecording& r) { r.steering = {{10, 0, std::nanf("")}}; }, "offset is out of range"},
        {"a control character in a name", [](RunRecording& r) { r.car = "Car\n"; }, "control characters"},
    };
    for (const auto& c : cases) {
        RunRecording run = Sample();
        c.spoil(run);
        // Encode has to write the bad value without complaint, for the refusal is expected from
        // Decode and the call to Encode stands outside the try block.
        const std::string error = DecodeError(run.Encode());
        EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
    }
}

TEST(RunRecording, EveryCutOfAFileIsRefusedAndNeverCrashes) {
    const std::string good = Sample().Encode();
    // Stops one byte short of the full length, as the whole file does decode.
    for (std::size_t n = 0; n < good.size(); ++n) EXPECT_NE(DecodeError(good.substr(0, n)), "decoded") << n;
}

TEST(Ghosts, ADamagedGhostIsLeftOutWithALogLineAndKeptAside) {
    TestSupport::TempHome home;
    TestSupport::LogCapture log;
    const RunRecording run = Sample();
    fs::create_directories(Ghosts::Folder());
    ASSERT_TRUE(run.Write(Ghosts::PathOf(run.track, run.mode)));
    EXPECT_EQ(Ghosts::Load(run.track, run.mode), run);
    EXPECT_EQ(Ghosts::Load(run.track, CommonConstants::levelArgs_mode_standard), std::nullopt); // none of that mode

    // Overwrites the good ghost at the same path, so the next load meets a file that is there but
    // cannot be decoded.
    std::ofstream(Ghosts::PathOf(run.track, run.mode), std::ios::binary | std::ios::trunc) << "KVRN garbage";
    EXPECT_EQ(Ghosts::Load(run.track, run.mode), std::nullopt);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "The ghost is left out"), 1);
    EXPECT_FALSE(fs::exists(Ghosts::PathOf(run.track, run.mode)));
    EXPECT_EQ(Ghosts::Load(run.track, run.mode), std::nullopt); // once kept aside, nothing more to say
    // Counts warnings of any text, so the repeated load has added none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}
