/*
 * Exercises the one static track catalogue through both ways of filling it: FindTracks, whose
 * result is there when it returns, and StartFindTracks or AddFolder, whose results arrive through
 * Update. The catalogue outlives each test, so a test that needs a known start first fills or
 * empties it with a made-up source. Tests that read the disk write small WAV files under a
 * temporary home and pick out their own tracks by path, because the machine may hold other music.
 */
#include "SoundUtils/TrackFinder.h"

#include "Engine/Platform/AudioFinder.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"
#include "Support/WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

using SoundUtils::AudioTrackInfo;
using SoundUtils::TrackFinder;

namespace {

std::vector<std::string> Titles(const std::vector<AudioTrackInfo>& tracks) {
    std::vector<std::string> titles;
    for (const auto& t : tracks) titles.push_back(t.title);
    return titles;
}

std::vector<AudioTrackInfo> WithTitles(std::initializer_list<const char*> titles) {
    std::vector<AudioTrackInfo> tracks;
    for (const char* t : titles) tracks.push_back({std::string("/m/") + t, t, "", "1"});
    return tracks;
}

} // namespace

TEST(TrackFinder, EightStringsMakeTwoTracksSortedByTitle) {
    TestSupport::LogCapture log;
    TrackFinder::FindTracks([] {
        return std::vector<std::string>{"/m/z.mp3", "Zoe", "Band", "1000", "/m/a.mp3", "Anna", "", "2500"};
    });
    ASSERT_EQ(TrackFinder::TracksData().size(), 2u);
    // The source returns a flat list cut into groups of four: path, title, artist, length. Eight
    // strings give two tracks, and Anna comes first although it was listed second. Its empty
    // artist is kept as an empty field.
    EXPECT_EQ(TrackFinder::TracksData()[0], (AudioTrackInfo{"/m/a.mp3", "Anna", "", "2500"}));
    EXPECT_EQ(TrackFinder::TracksData()[1], (AudioTrackInfo{"/m/z.mp3", "Zoe", "Band", "1000"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST(TrackFinder, AFailedScanLeavesAnEmptyCatalogueAndOneError) {
    // Seven strings are not a multiple of four, so even the complete first group is thrown away.
    // The third source throws, and the exception must not leave FindTracks.
    const std::vector<std::function<std::vector<std::string>()>> failures = {
        [] { return std::vector<std::string>{"/m/a", "A", "", "1", "/m/b", "B", ""}; },   // seven strings
        [] { return std::vector<std::string>{"/m/a", "", "", "1"}; },                   // no title
        []() -> std::vector<std::string> { throw std::runtime_error("plugin failed"); },
    };
    for (const auto& failure : failures) {
        // Puts one track in before each failure, so that an empty catalogue afterwards proves the
        // failure cleared it. The log capture starts after this call and counts only the failing
        // scan.
        TrackFinder::FindTracks([] { return std::vector<std::string>{"/m/a", "A", "", "1"}; });
        ASSERT_EQ(TrackFinder::TracksData().size(), 1u);
        TestSupport::LogCapture log;
        TrackFinder::FindTracks(failure);
        EXPECT_TRUE(TrackFinder::TracksData().empty());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    }
}

TEST(TrackFinder, SortIsCultureAwareForTheLocale) {
    auto tracks = WithTitles({"Zoe", "emma", "Émilie", "Ömer", "Oskar", "Emma"});
    TrackFinder::SortByTitle(tracks, "en");
    // Accents only break ties in English: Émilie precedes emma because i sorts before m, and Ömer
    // precedes Oskar because m sorts before s.
    EXPECT_EQ(Titles(tracks), (std::vector<std::string>{"Émilie", "emma", "Emma", "Ömer", "Oskar", "Zoe"}));
    TrackFinder::SortByTitle(tracks, "sv");
    // Swedish treats Ö as a letter of its own after Z, so Ömer moves to the end, while É still
    // sorts with E.
    EXPECT_EQ(Titles(tracks), (std::vector<std::string>{"Émilie", "emma", "Emma", "Oskar", "Zoe", "Ömer"}));
    TrackFinder::SortByTitle(tracks, "");
    EXPECT_EQ(Titles(tracks).front(), "Émilie");
}

TEST(TrackFinder, FindsTheMusicOfThisMachine) {
    TestSupport::TempHome home;
    TestSupport::WriteWav(home.path() / "music" / "x.wav", 8000, 800, "Émilie");
    TestSupport::WriteWav(home.path() / "music" / "y.wav", 8000, 800, "Zoe");
    // Written without a title, so the expected "Emma" has to come from the file name. It also lies
    // one folder deeper than the others.
    TestSupport::WriteWav(home.path() / "music" / "sub" / "Emma.wav", 8000, 800);
    TrackFinder::FindTracks();
    std::vector<std::string> ours;
    for (const auto& t : TrackFinder::TracksData())
        if (t.path.rfind(home.path().string(), 0) == 0) ours.push_back(t.title);
    // The exact order is only known for English or an unset locale; elsewhere the number of tracks
    // has to do.
    if (TrackFinder::SortLocale().empty() || TrackFinder::SortLocale().rfind("en", 0) == 0)
        EXPECT_EQ(ours, (std::vector<std::string>{"Émilie", "Emma", "Zoe"}));
    else
        EXPECT_EQ(ours.size(), 3u);
}

namespace {

// Runs the main thread's part of the background scan until it has nothing left, like frames would.
bool AdoptUntilDone(int maxMs = 20000) {
    for (int ms = 0; ms < maxMs && TrackFinder::Scanning(); ms += 5) {
        TrackFinder::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One more call after the loop adopts whatever is still waiting once Scanning has turned
    // false. After a timeout the function returns false.
    TrackFinder::Update();
    return !TrackFinder::Scanning();
}

std::vector<std::string> Ours(const TestSupport::TempHome& home) {
    std::vector<std::string> ours;
    for (const auto& t : TrackFinder::TracksData())
        if (t.path.rfind(home.path().string(), 0) == 0) ours.push_back(t.title);
    return ours;
}

} // namespace

// The scan runs beside the main thread: the catalogue changes only when the main thread adopts it,
// the count shows how far it has come, and a folder added later joins the sorted list once per file.
TEST(TrackFinder, BackgroundScanFillsTheCatalogueWithACount) {
    TestSupport::TempHome home;
    constexpr int files = 150; // a few scan batches
    // Counting from 1000 keeps each number at four digits, "Song 1000" to "Song 1149", so the
    // plain string comparison in is_sorted agrees with the catalogue's order.
    for (int i = 0; i < files; ++i)
        TestSupport::WriteWav(home.path() / "music" / ("t" + std::to_string(i) + ".wav"), 8000, 80,
                              "Song " + std::to_string(1000 + i));
    // Empties what earlier tests left behind. The version is read after this, so a later rise can
    // only come from the background scan.
    TrackFinder::FindTracks([] { return std::vector<std::string>{}; });
    const unsigned before = TrackFinder::Version();

    TrackFinder::StartFindTracks();
    EXPECT_TRUE(TrackFinder::Scanning());
    EXPECT_TRUE(TrackFinder::TracksData().empty()); // nothing changes behind the main thread's back
    EXPECT_EQ(TrackFinder::Version(), before);
    ASSERT_TRUE(AdoptUntilDone());
    EXPECT_GE(TrackFinder::ScannedCount(), files);
    EXPECT_GT(TrackFinder::Version(), before);
    auto ours = Ours(home);
    ASSERT_EQ(ours.size(), static_cast<std::size_t>(files));
    EXPECT_TRUE(std::is_sorted(ours.begin(), ours.end()));
    EXPECT_EQ(TrackFinder::SearchKeys().size(), TrackFinder::TracksData().size());

    const auto extra = home.path() / "elsewhere";
    TestSupport::WriteWav(extra / "a.wav", 8000, 80, "Aardvark");
    // Sorts between "Song 1000" and "Song 1001". With Aardvark at index 0 and "Song 1000" at 1, it
    // is expected at index 2.
    TestSupport::WriteWav(extra / "b.wav", 8000, 80, "Song 1000½");
    TrackFinder::AddFolder(extra);
    TrackFinder::AddFolder(home.path() / "music"); // listed already: no copies
    ASSERT_TRUE(AdoptUntilDone());
    ours = Ours(home);
    ASSERT_EQ(ours.size(), static_cast<std::size_t>(files + 2));
    EXPECT_EQ(ours.front(), "Aardvark");
    EXPECT_EQ(ours[2], "Song 1000½");
    EXPECT_EQ(TrackFinder::SearchKeys().size(), TrackFinder::TracksData().size());
    EXPECT_EQ(TrackFinder::SearchKeys().front().title, "aardvark");
}

TEST(TrackFinder, StoppingAScanLeavesTheCatalogueAsItWas) {
    TestSupport::TempHome home;
    for (int i = 0; i < 300; ++i) TestSupport::WriteWav(home.path() / "music" / ("t" + std::to_string(i) + ".wav"), 8000, 80);
    TrackFinder::FindTracks([] { return std::vector<std::string>{"/m/kept.mp3", "Kept", "", "1"}; });
    TrackFinder::StartFindTracks();
    TrackFinder::StopScanning();
    EXPECT_FALSE(TrackFinder::Scanning());
    // Results the stopped scan had already gathered must not be adopted by a later Update.
    EXPECT_FALSE(TrackFinder::Update());
    ASSERT_EQ(TrackFinder::TracksData().size(), 1u);
    EXPECT_EQ(TrackFinder::TracksData()[0].title, "Kept");
}
