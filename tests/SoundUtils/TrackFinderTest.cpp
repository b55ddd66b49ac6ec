#include "SoundUtils/TrackFinder.h"

#include "Engine/Platform/AudioFinder.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"
#include "Support/WavWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
    EXPECT_EQ(TrackFinder::TracksData()[0], (AudioTrackInfo{"/m/a.mp3", "Anna", "", "2500"}));
    EXPECT_EQ(TrackFinder::TracksData()[1], (AudioTrackInfo{"/m/z.mp3", "Zoe", "Band", "1000"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST(TrackFinder, AFailedScanLeavesAnEmptyCatalogueAndOneError) {
    const std::vector<std::function<std::vector<std::string>()>> failures = {
        [] { return std::vector<std::string>{"/m/a", "A", "", "1", "/m/b", "B", ""}; },   // seven strings
        [] { return std::vector<std::string>{"/m/a", "", "", "1"}; },                   // no title
        []() -> std::vector<std::string> { throw std::runtime_error("plugin failed"); },
    };
    for (const auto& failure : failures) {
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
    EXPECT_EQ(Titles(tracks), (std::vector<std::string>{"Émilie", "emma", "Emma", "Ömer", "Oskar", "Zoe"}));
    TrackFinder::SortByTitle(tracks, "sv");
    EXPECT_EQ(Titles(tracks), (std::vector<std::string>{"Émilie", "emma", "Emma", "Oskar", "Zoe", "Ömer"}));
    TrackFinder::SortByTitle(tracks, "");
    EXPECT_EQ(Titles(tracks).front(), "Émilie");
}

TEST(TrackFinder, FindsTheMusicOfThisMachine) {
    TestSupport::TempHome home;
    TestSupport::WriteWav(home.path() / "music" / "x.wav", 8000, 800, "Émilie");
    TestSupport::WriteWav(home.path() / "music" / "y.wav", 8000, 800, "Zoe");
    TestSupport::WriteWav(home.path() / "music" / "sub" / "Emma.wav", 8000, 800);
    TrackFinder::FindTracks();
    std::vector<std::string> ours;
    for (const auto& t : TrackFinder::TracksData())
        if (t.path.rfind(home.path().string(), 0) == 0) ours.push_back(t.title);
    if (TrackFinder::SortLocale().empty() || TrackFinder::SortLocale().rfind("en", 0) == 0)
        EXPECT_EQ(ours, (std::vector<std::string>{"Émilie", "Emma", "Zoe"}));
    else
        EXPECT_EQ(ours.size(), 3u);
}
