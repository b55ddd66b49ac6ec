/*
 * Keeps finished track analyses on disk as self-checking binary entries, so that a later request
 * for the same bytes and settings skips the decode. Analyze builds a key, tries Load, and on a
 * miss runs the analyser and hands the result to Store, which encodes it, writes it and trims the
 * folder. Encode and Decode mirror each other field for field, so a change to one needs the same
 * change in the other and a new kLayout. Problems found while decoding travel as exceptions as far
 * as Load, which logs them and reports a miss.
 */
#include "SoundUtils/AnalysisCache.h"

#include "Engine/Audio/Decoder.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/AtomicFile.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/SafeFile.h"

#include "Engine/Storage/FileHash.h"
#include "SoundUtils/TrackAnalyzer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace SoundUtils {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "KVANALYS";
// Raise this whenever the order or width of a field in Encode changes: Decode refuses any other
// number, and the entry is then made again under the same name.
constexpr std::uint32_t kLayout = 2;
constexpr std::size_t kKeyChars = 64;
constexpr std::size_t kDigestBytes = 32;
// magic, layout, analysis version, key, row count, amplitude count, decoded rate, channels and frames
constexpr std::size_t kHeaderBytes = kMagic.size() + 4 + 4 + kKeyChars + 8 + 8 + 4 + 4 + 4;
// Above any rate music is kept at (a track beyond it is analysed each time, not stored); the
// decoder mixes down to at most two channels.
constexpr std::uint64_t kMaxSampleRate = 768000;
constexpr std::uint64_t kMaxChannels = 2;
// Far above any real track's entry (two hours at 384 kHz take about 11 MB): a bigger file is not read.
constexpr std::uint64_t kMaxEntryBytes = 64ull << 20;
constexpr std::string_view kExtension = ".analysis";

using Digest = Engine::Sha256Digest;
// The digest is appended and compared as kDigestBytes raw bytes, so a digest type of another size
// has to stop the build.
static_assert(std::tuple_size_v<Digest> == kDigestBytes);

Digest DigestOf(std::string_view bytes) { return Engine::Sha256Of(bytes); }

// Only lower-case hex of the exact length passes. Such a key holds no separator or dot, so the
// path EntryPath makes from it names a file directly in the cache folder.
bool IsKey(const std::string& key) {
    return key.size() == kKeyChars && key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Writes the low byte first whatever the machine's own byte order: 0x01020304 becomes 04 03 02 01.
// Reader::U64 puts it together again.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
void PutU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
// Stores the bit pattern rather than a rounded text form, so each value reads back exactly as it
// was.
void PutFloats(std::string& out, const std::vector<float>& values) {
    for (float v : values) PutU32(out, std::bit_cast<std::uint32_t>(v));
}

// The digest covers everything before it, so it has to be appended last. Decode takes `rows` as
// the number of beatmap values, so a.beatmap must hold exactly a.rows of them.
std::string Encode(const std::string& key, const LevelTrackAnalysis& a) {
    std::string out;
    out.reserve(kHeaderBytes + 4 * (a.amplitudes.size() + a.beatmap.size()) + kDigestBytes);
    out += kMagic;
    PutU32(out, kLayout);
    PutU32(out, static_cast<std::uint32_t>(LevelTrackAnalysis::kVersion));
    out += key;
    PutU64(out, a.rows);
    PutU64(out, a.amplitudes.size());
    PutU32(out, static_cast<std::uint32_t>(a.decoded.sampleRate));
    PutU32(out, static_cast<std::uint32_t>(a.decoded.channels));
    PutU32(out, a.decoded.frames);
    PutFloats(out, a.amplitudes);
    PutFloats(out, a.beatmap);
    const Digest sum = DigestOf(out);
    out.append(reinterpret_cast<const char*>(sum.data()), sum.size());
    return out;
}

// Why the analysis' counts and decoded shape cannot belong together, or null. The shape plays the
// track, so it must be one a decode gives and the one the values were made of.
const char* Inconsistency(const LevelTrackAnalysis& a, std::uint64_t amplitudes) {
    const Engine::Audio::DecodedLength& d = a.decoded;
    // The lower bounds also keep a rate of zero from reaching AmplitudeCount below.
    if (d.sampleRate < 1 || std::uint64_t(d.sampleRate) > kMaxSampleRate || d.channels < 1 || std::uint64_t(d.channels) > kMaxChannels)
        return "its sample format is none a decode gives";
    // Both counts follow from the frames and the rate, so they are computed again here and must
    // agree exactly.
    if (a.rows != static_cast<std::size_t>(LevelTrackAnalysis::SpectrogramCount(d.frames)) ||
        amplitudes != static_cast<std::uint64_t>(TrackAnalyzer::AmplitudeCount(d.frames, d.sampleRate, LevelTrackAnalysis::kSamplesPerSec)))
        return "its values do not match its length";
    return nullptr;
}

// Reads the entry's fields in order; every read is checked against what is left.
class Reader {
public:
    // Borrows the bytes without copying them; they must outlive the reader.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::string_view Take(std::size_t n) {
        // Compares by subtraction because at_ never passes the size, whereas at_ + n could wrap
        // for a huge n.
        if (n > bytes_.size() - at_) throw std::runtime_error("it ends early");
        const std::string_view part = bytes_.substr(at_, n);
        at_ += n;
        return part;
    }
    std::uint64_t U64(int bytes) {
        const std::string_view part = Take(static_cast<std::size_t>(bytes));
        std::uint64_t v = 0;
        // Starts from the last byte, the highest one. The cast to unsigned char matters: a byte of
        // 0x80 or more could otherwise be sign-extended and set all the bits above it.
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(part[static_cast<std::size_t>(i)]);
        return v;
    }
    // Allocates all the values before reading the first, so the caller must have checked count
    // against Left().
    std::vector<float> Floats(std::size_t count) {
        std::vector<float> values(count);
        for (float& v : values) {
            v = std::bit_cast<float>(static_cast<std::uint32_t>(U64(4)));
            if (!std::isfinite(v) || v < 0.0f) throw std::runtime_error("it holds a value no analysis gives");
        }
        return values;
    }
    std::size_t Left() const { return bytes_.size() - at_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Checks run from cheap and general to specific: size, checksum, identity, counts, then sample
// format. Each message is worded to fit inside the brackets of Load's warning.
LevelTrackAnalysis Decode(std::string_view bytes, const std::string& key) {
    // The header takes 108 bytes and the digest 32, so anything under 140 is refused. Without
    // this, the subtraction on the next line could wrap.
    if (bytes.size() < kHeaderBytes + kDigestBytes) throw std::runtime_error("it is too short");
    const std::string_view body = bytes.substr(0, bytes.size() - kDigestBytes);
    const Digest sum = DigestOf(body);
    if (std::memcmp(sum.data(), bytes.data() + body.size(), kDigestBytes) != 0) throw std::runtime_error("its checksum does not match");
    Reader in(body);
    if (in.Take(kMagic.size()) != kMagic) throw std::runtime_error("it is no analysis file");
    if (in.U64(4) != kLayout) throw std::runtime_error("it has another layout");
    if (in.U64(4) != static_cast<std::uint64_t>(LevelTrackAnalysis::kVersion)) throw std::runtime_error("it is of another analysis version");
    // The key is stored inside the entry too, so a file renamed to another track's key is noticed.
    if (in.Take(kKeyChars) != key) throw std::runtime_error("it belongs to another track");
    LevelTrackAnalysis a;
    // The counts stay 64 bits wide until they are checked. Each is first limited to a quarter of
    // the bytes left, so their sum times 4 cannot overflow. With 40 bytes left, 4 rows and 6
    // amplitudes pass; 4 and 7 do not.
    const std::uint64_t rows = in.U64(8);
    const std::uint64_t amplitudes = in.U64(8);
    const std::uint64_t rate = in.U64(4);
    const std::uint64_t channels = in.U64(4);
    const auto frames = static_cast<std::uint32_t>(in.U64(4));
    // Both counts are checked against the bytes present before anything is allocated for them.
    if (rows > in.Left() / 4 || amplitudes > in.Left() / 4 || (rows + amplitudes) * 4 != in.Left())
        throw std::runtime_error("its lengths do not match its size");
    // Has to come before the casts to int, which could turn a large 32-bit value negative.
    if (rate > kMaxSampleRate || channels > kMaxChannels) throw std::runtime_error("its sample format is none a decode gives");
    a.decoded = {static_cast<int>(rate), static_cast<int>(channels), frames};
    a.rows = static_cast<std::size_t>(rows);
    if (const char* problem = Inconsistency(a, amplitudes)) throw std::runtime_error(problem);
    // Amplitudes come before the beatmap, as Encode wrote them.
    a.amplitudes = in.Floats(static_cast<std::size_t>(amplitudes));
    a.beatmap = in.Floats(static_cast<std::size_t>(rows));
    return a;
}

// Drops the least recently used entries until the folder fits its bound; the newest goes last.
void Evict(const fs::path& folder) {
    Engine::RemoveStaleTemporaryFiles(folder);
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        std::uint64_t size;
    };
    std::vector<Entry> entries;
    std::uint64_t total = 0;
    std::error_code error;
    // A folder that cannot be opened or read further ends the loop instead of throwing.
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code e;
        if (it->path().extension() != kExtension || !it->is_regular_file(e)) continue;
        const std::uint64_t size = it->file_size(e);
        const fs::file_time_type used = it->last_write_time(e);
        if (e) continue; // gone meanwhile
        entries.push_back({it->path(), used, size});
        total += size;
    }
    if (total <= AnalysisCache::maxBytes) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Equal times fall back to the path, which keeps the order well defined.
        return a.used != b.used ? a.used < b.used : a.path < b.path;
    });
    for (const Entry& entry : entries) {
        if (total <= AnalysisCache::maxBytes) break;
        std::error_code e;
        fs::remove(entry.path, e); // another game may have removed it first
        total -= entry.size;
    }
}

} // namespace

// The text is hashed into each key, so changing any part of it makes old entries unreachable; they
// stay until Evict drops them. The band limits are printed with %a, which is exact, so even a tiny
// change to them shows.
std::string AnalysisCache::Settings() {
    char bands[64];
    std::snprintf(bands, sizeof bands, "%a %a", double(LevelTrackAnalysis::kLowBandEnd), double(LevelTrackAnalysis::kHighBandStart));
    return "level analysis " + std::to_string(LevelTrackAnalysis::kVersion) + "; fft " + std::to_string(LevelTrackAnalysis::kFftSize) +
           "; per second " + std::to_string(LevelTrackAnalysis::kSamplesPerSec) + "; bands " + bands + "; decoder " +
           Engine::Audio::DecoderVersion();
}

fs::path AnalysisCache::Folder() { return Engine::DataFolders::Cache() / "analysis"; }

fs::path AnalysisCache::EntryPath(const std::string& key) { return Folder() / (key + std::string(kExtension)); }

std::optional<std::string> AnalysisCache::KeyOf(const fs::path& track, const std::string& settings) {
    std::string file;
    try {
        file = Engine::HashFileContents(track);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The zero character marks where the settings end and the file's hash begins, so the two
    // cannot run into each other.
    return Engine::ToHex(DigestOf(settings + '\0' + file));
}

std::optional<LevelTrackAnalysis> AnalysisCache::Load(const std::string& key) {
    if (!IsKey(key)) return std::nullopt;
    const fs::path path = EntryPath(key);
    std::error_code error;
    // Looks at the name itself without following a link, so a link is refused below as no regular
    // file.
    const fs::file_status status = fs::symlink_status(path, error);
    // An absent entry is an ordinary miss and is not logged.
    if (error || !fs::exists(status)) return std::nullopt;
    try {
        if (!fs::is_regular_file(status)) throw std::runtime_error("it is no regular file");
        // The size is tested before ReadAll, so an oversized file is never pulled into memory.
        const std::uintmax_t size = fs::file_size(path, error);
        if (error || size > kMaxEntryBytes) throw std::runtime_error("it is too big");
        return Decode(Engine::SafeFile::ReadAll(path), key);
    } catch (const std::exception& e) {
        Engine::Log::Warning("Ignoring the stored analysis " + path.string() + " (" + e.what() + "); it is made again");
        return std::nullopt;
    }
}

bool AnalysisCache::Store(const std::string& key, const LevelTrackAnalysis& analysis) {
    // Applies the same consistency test as Decode, so an entry Load would refuse for its counts or
    // format is not written.
    if (!IsKey(key) || Inconsistency(analysis, analysis.amplitudes.size())) return false;
    const std::string bytes = Encode(key, analysis);
    // An entry larger than the whole bound would make Evict empty the folder and then delete the
    // new entry as well.
    if (bytes.size() > maxBytes) return false;
    const fs::path path = EntryPath(key);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Whatever holds the name and is no file of ours (a link, a folder) goes: a write never lands elsewhere.
    const fs::file_status status = fs::symlink_status(path, error);
    // For a link, remove deletes the link and not its target; a folder goes only if it is empty.
    if (fs::exists(status) && !fs::is_regular_file(status)) fs::remove(path, error);
    if (!Engine::WriteFileAtomically(path, bytes)) return false;
    Evict(path.parent_path());
    return true;
}

// Reads and checks the whole entry to get at the length. Unlike Analyze it does not renew the
// entry's time, so it does not count as a use for Evict.
std::optional<Engine::Audio::DecodedLength> AnalysisCache::StoredLength(const fs::path& track) {
    const std::optional<std::string> key = KeyOf(track);
    if (!key) return std::nullopt;
    std::optional<LevelTrackAnalysis> stored = Load(*key);
    if (!stored) return std::nullopt;
    return stored->decoded;
}

std::optional<LevelTrackAnalysis> AnalysisCache::Analyze(const fs::path& track) {
    const std::optional<std::string> key = KeyOf(track);
    // A track without a key is still analysed below, only without the cache.
    if (key)
        if (std::optional<LevelTrackAnalysis> stored = Load(*key)) {
            std::error_code error;
            // Evict orders by write time, so this touch is what makes it drop the least recently
            // used. A failure here only leaves the entry looking older.
            fs::last_write_time(EntryPath(*key), fs::file_time_type::clock::now(), error); // recently used
            Engine::Log::Info("The analysis of \"" + track.string() + "\" was read from the cache");
            return stored;
        }
    std::optional<LevelTrackAnalysis> analysis = LevelTrackAnalysis::AnalyzeFile(track.string());
    // A file that changed while it was decoded is not stored under the key of its earlier bytes.
    if (analysis && key && KeyOf(track) == key) Store(*key, *analysis);
    // Returned whether or not it could be stored.
    return analysis;
}

} // namespace SoundUtils
