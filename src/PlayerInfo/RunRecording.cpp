/*
 * Turns a recorded race into a compact byte string and back, and reads and writes that string as a
 * file. Encode sends each field through Writer, and Decode takes them back through Reader in the
 * same order, so the two must be changed together. Decode treats its input as unreliable: it
 * checks the magic, the version and the checksum, then the range of each number, and reports a
 * problem by throwing RunRecordingError through Reader::Fail. A recording is returned after the
 * last byte has been accounted for, so callers get no half-read one.
 */
#include "PlayerInfo/RunRecording.h"

#include "Constants/CommonConstants.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/FileHash.h"
#include "Engine/Storage/SafeFile.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace Korvane::PlayerInfo {
namespace {

using Constants::CommonConstants;

constexpr char kMagic[4] = {'K', 'V', 'R', 'N'};
constexpr std::size_t kMaxText = 4096;
// Small enough to fit a 32-bit int, so Decode can cast the result counts without overflow.
constexpr std::uint64_t kMaxCount = 1'000'000'000;
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
// Lane offsets are whole numbers of units; tilt steering is stored bit for bit.
constexpr float kMaxWholeOffset = 1 << 20;
constexpr float kMaxOffset = 1e6f;

std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull; // FNV-1a: catches damage, not forgery
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

class Writer {
public:
    // Seven bits go into each byte, lowest first, and the high bit says that more follow: 300
    // becomes 0xAC 0x02.
    void Varint(std::uint64_t v) {
        while (v >= 0x80) {
            out_ += static_cast<char>((v & 0x7f) | 0x80);
            v >>= 7;
        }
        out_ += static_cast<char>(v);
    }
    void Text(const std::string& s) {
        Varint(s.size());
        out_ += s;
    }
    template <class T> void Raw(T v) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        out_.append(bytes, sizeof(T));
    }
    std::string& Bytes() { return out_; }

private:
    std::string out_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}
    std::size_t Left() const { return in_.size() - at_; }
    std::uint64_t Varint(const char* what) {
        std::uint64_t v = 0;
        // Ten bytes, with shifts 0 to 63, cover 64 bits; a tenth byte that still asks for more
        // ends the loop and fails.
        for (int shift = 0; shift < 64; shift += 7) {
            if (at_ >= in_.size()) Fail(std::string("it ends inside ") + what);
            const auto byte = static_cast<unsigned char>(in_[at_++]);
            v |= std::uint64_t(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return v;
        }
        Fail(std::string(what) + " is not a number");
    }
    std::uint64_t Count(const char* what, std::uint64_t max) {
        const std::uint64_t v = Varint(what);
        if (v > max) Fail(std::string(what) + " is out of range");
        return v;
    }
    std::string Text(const char* what) {
        // The length is held to kMaxText and to the bytes left before the text is copied, so a
        // damaged length cannot cause a large allocation.
        const auto size = Count(what, kMaxText);
        if (size > Left()) Fail(std::string("it ends inside ") + what);
        std::string s(in_.substr(at_, size));
        at_ += size;
        for (unsigned char c : s)
            if (c < 0x20) Fail(std::string(what) + " holds control characters");
        return s;
    }
    template <class T> T Raw(const char* what) {
        if (Left() < sizeof(T)) Fail(std::string("it ends inside ") + what);
        T v;
        std::memcpy(&v, in_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return v;
    }
    [[noreturn]] static void Fail(const std::string& why) { throw RunRecordingError("not a usable race recording: " + why); }

private:
    std::string_view in_;
    std::size_t at_ = 0;
};

// Infinity equals its own truncation but exceeds the limit, and NaN equals nothing, so both are
// stored as raw floats.
bool IsWhole(float v) { return std::trunc(v) == v && std::fabs(v) <= kMaxWholeOffset; }

// Interleaves the signs so that small negative numbers stay short as varints: 0, -1, 1, -2 become
// 0, 1, 2, 3.
std::uint64_t ZigZag(std::int64_t v) { return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63); }
std::int64_t UnZigZag(std::uint64_t v) { return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1); }

bool IsRecordedMode(const std::string& mode) {
    return mode == CommonConstants::levelArgs_mode_standard || mode == CommonConstants::levelArgs_mode_hard;
}

} // namespace

std::string RunRecording::Encode() const {
    Writer w;
    w.Bytes().append(kMagic, sizeof kMagic);
    w.Varint(kVersion);
    for (const std::string* s : {&track, &trackPath, &level, &car, &mode}) w.Text(*s);
    w.Raw(frameStep);
    w.Raw(clockOffset);
    for (int v : {result.score, result.combo, result.stars, result.crystals, result.maxCrystals})
        w.Varint(static_cast<std::uint64_t>(v));
    w.Varint(steering.size());
    std::uint32_t clock = 0;
    for (const SteeringChange& c : steering) {
        // The subtraction is unsigned, so the list must already be in clock order: clocks 100 and
        // 130 are written as 100 and 30.
        w.Varint(c.clock - clock);
        w.Varint(c.repeat);
        if (IsWhole(c.offset)) {
            // The low bit of the tag tells the forms apart: offset -3 gives ZigZag 5 and tag 10,
            // while tag 1 announces a raw float.
            w.Varint(ZigZag(static_cast<std::int64_t>(c.offset)) << 1);
        } else {
            w.Varint(1);
            w.Raw(c.offset);
        }
        clock = c.clock;
    }
    // The checksum is computed before Raw appends it, so it covers everything ahead of itself,
    // magic included.
    w.Raw(Checksum(w.Bytes()));
    return std::move(w.Bytes());
}

RunRecording RunRecording::Decode(std::string_view bytes) {
    // The length check comes first, so the comparison and the cut of the last eight bytes stay
    // inside the input.
    if (bytes.size() < sizeof kMagic + sizeof(std::uint64_t) || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        Reader::Fail("it does not start as one");
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof(std::uint64_t));
    std::uint64_t stored;
    std::memcpy(&stored, bytes.data() + body.size(), sizeof stored);
    // The version first: a newer game's file is not damage and says so.
    Reader r(body.substr(sizeof kMagic));
    if (const auto version = r.Varint("the version"); version != kVersion)
        Reader::Fail("version " + std::to_string(version) + " (this game reads version " + std::to_string(kVersion) + ")");
    if (stored != Checksum(body)) Reader::Fail("its checksum does not match (damaged or cut short)");

    RunRecording run;
    run.track = r.Text("the track");
    run.trackPath = r.Text("the track's path");
    run.level = r.Text("the level");
    run.car = r.Text("the car");
    run.mode = r.Text("the mode");
    if (!Engine::IsFileHash(run.track)) Reader::Fail("the track is not a file hash");
    if (run.level.empty() || run.car.empty()) Reader::Fail("it names no level or no car");
    if (!IsRecordedMode(run.mode)) Reader::Fail("mode '" + run.mode + "' is not one that is recorded");
    run.frameStep = r.Raw<double>("the frame step");
    run.clockOffset = r.Raw<double>("the clock offset");
    // Written as a negated acceptance so that NaN, for which each comparison is false, is refused
    // as well.
    if (!(run.frameStep == 0 || (run.frameStep > 0 && run.frameStep <= 1))) Reader::Fail("the frame step is out of range");
    if (!(std::fabs(run.clockOffset) <= 1)) Reader::Fail("the clock offset is out of range");
    for (int* v : {&run.result.score, &run.result.combo, &run.result.stars, &run.result.crystals, &run.result.maxCrystals})
        *v = static_cast<int>(r.Count("the result", kMaxCount));
    if (run.result.stars > 3) Reader::Fail("more than three stars");

    // Each change takes at least three bytes: a count beyond that is a lie, not a reason to allocate.
    const auto count = r.Count("the steering count", r.Left() / 3);
    run.steering.reserve(count);
    std::uint64_t clock = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        SteeringChange c;
        const std::uint64_t delta = r.Varint("a clock step");
        clock += delta;
        // The step is tested by itself because the 64-bit sum can wrap: clock 5 plus a step of
        // 2^64-1 gives 4, which would look valid.
        if (delta > std::numeric_limits<std::uint32_t>::max() || clock > std::numeric_limits<std::uint32_t>::max())
            Reader::Fail("the clock runs past its end");
        c.clock = static_cast<std::uint32_t>(clock);
        c.repeat = static_cast<std::uint32_t>(r.Count("a repeat", std::numeric_limits<std::uint32_t>::max()));
        // At an unchanged clock the repeat must rise: (100, 0) then (100, 2) passes, while (100,
        // 0) twice fails.
        if (i > 0 && delta == 0 && c.repeat <= run.steering.back().repeat) Reader::Fail("the steering goes back in time");
        const std::uint64_t tag = r.Varint("an offset");
        if (tag == 1) c.offset = r.Raw<float>("an offset");
        else if (tag % 2 == 0 && (tag >> 1) <= ZigZag(static_cast<std::int64_t>(kMaxWholeOffset)))
            c.offset = static_cast<float>(UnZigZag(tag >> 1));
        else Reader::Fail("an offset is out of range");
        if (!(std::fabs(c.offset) <= kMaxOffset)) Reader::Fail("an offset is out of range");
        run.steering.push_back(c);
    }
    // The checksum covers surplus bytes too, so it would not notice them.
    if (r.Left() != 0) Reader::Fail("bytes follow its end");
    return run;
}

RunRecording RunRecording::Read(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size > kMaxFileBytes) throw RunRecordingError(file.string() + " is too large to be a race recording");
    // RunRecordingError derives from runtime_error, so its handler must come first; its message
    // reads on from the file name, as in "x is not a usable race recording".
    try {
        return Decode(Engine::SafeFile::ReadAll(file));
    } catch (const RunRecordingError& e) {
        throw RunRecordingError(file.string() + " is " + e.what());
    } catch (const std::runtime_error& e) {
        throw RunRecordingError(e.what());
    }
}

bool RunRecording::Write(const std::filesystem::path& file) const {
    return Engine::WriteFileAtomically(file, Encode());
}

} // namespace Korvane::PlayerInfo
