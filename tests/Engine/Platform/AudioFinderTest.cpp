/*
 * Looks up music inside a temporary home and checks both the list of folders and the tracks found
 * in them. Folders come from the home itself, from a list added at run time and from a list saved
 * in the preferences. The scan answers with one flat list of strings, where each group of four is
 * path, title, artist and duration in milliseconds.
 */
#include "Engine/Platform/AudioFinder.h"

#include "Engine/Storage/DataFolders.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"
#include "Support/WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;

TEST(AudioFinder, InternalDataPathIsTheDataFolderWithoutTrailingSeparator) {
    TestSupport::TempHome home;
    auto path = Engine::AudioFinder::getInternalDataPath();
    EXPECT_EQ(fs::path(path), Engine::DataFolders::Data());
    EXPECT_NE(path.back(), '/');
    EXPECT_TRUE(fs::is_directory(path));
}

TEST(AudioFinder, SavedFoldersRoundTripThroughThePreferenceStore) {
    TestSupport::TempHome home;
    std::vector<fs::path> folders{"/srv/music", "/media/Музыка с пробелом"};
    Engine::AudioFinder::SetSavedMusicFolders(folders);
    // The reload comes before the read, so the comparison is about what the store kept.
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::AudioFinder::SavedMusicFolders(), folders);
    auto all = Engine::AudioFinder::MusicFolders();
    for (const auto& f : folders) EXPECT_NE(std::find(all.begin(), all.end(), f), all.end());
    EXPECT_EQ(all.back(), Engine::DataFolders::Assets() / "music");
}

TEST(AudioFinder, AnswersFourStringsPerTrackFromEveryMusicFolder) {
    TestSupport::TempHome home;
    TestSupport::WriteWav(home.path() / "music" / "a.wav", 8000, 4000, "Alpha", "Band");
    TestSupport::WriteWav(home.path() / "extra" / "b.wav", 8000, 8000);
    TestSupport::WriteWav(home.path() / "kept" / "c.wav", 8000, 8000, "Gamma");
    std::vector<fs::path> extra{home.path() / "extra"}, kept{home.path() / "kept"};
    Engine::AudioFinder::AddMusicFolders(extra);
    Engine::AudioFinder::SetSavedMusicFolders(kept);

    TestSupport::LogCapture log;
    auto answer = Engine::AudioFinder::parseAllAudio();
    ASSERT_EQ(answer.size() % 4, 0u);
    std::vector<std::vector<std::string>> ours;
    // Folders outside the temporary home may add tracks of their own, so only groups whose path
    // starts with the home are kept.
    for (std::size_t i = 0; i < answer.size(); i += 4)
        if (answer[i].rfind(home.path().string(), 0) == 0) ours.push_back({answer.begin() + i, answer.begin() + i + 4});
    // Sorted by path, extra comes before kept and music, whatever order the scan used.
    std::sort(ours.begin(), ours.end());
    ASSERT_EQ(ours.size(), 3u);
    // 8000 samples at 8000 per second last 1000 ms; with no title given, the file name without its
    // extension stands in.
    EXPECT_EQ(ours[0], (std::vector<std::string>{(home.path() / "extra" / "b.wav").string(), "b", "", "1000"}));
    EXPECT_EQ(ours[1], (std::vector<std::string>{(home.path() / "kept" / "c.wav").string(), "Gamma", "", "1000"}));
    EXPECT_EQ(ours[2], (std::vector<std::string>{(home.path() / "music" / "a.wav").string(), "Alpha", "Band", "500"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Music scan:"), 1);
}
