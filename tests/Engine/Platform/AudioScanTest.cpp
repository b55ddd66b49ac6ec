/*
 * Builds real folder trees in a temporary home, scans them and checks the three parts of the
 * result: the tracks, the count of skipped files and the count of unreadable folders. The trees
 * hold what a music folder can contain besides good files, such as links that loop, closed
 * folders, pipes and damaged audio. Each case also holds one or more good files, which have to
 * come through in spite of the rest.
 */
#include "Engine/Platform/AudioScan.h"

#include "Support/TempHome.h"
#include "Support/WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Keyed by bare file name, the checks do not depend on scan order. Two tracks of the same name in
// different folders would collapse into one entry, so a test using this needs distinct names.
std::map<std::string, Engine::AudioTags> ByName(const Engine::AudioScan::Result& result) {
    std::map<std::string, Engine::AudioTags> tracks;
    for (const auto& t : result.tracks) tracks[t.path.filename().string()] = t.tags;
    return tracks;
}

// Root may read any folder; a folder closed to everyone is only closed to root after giving up its rights.
class AsNobody {
public:
    AsNobody() {
        // Only the effective user changes, which is what lets the destructor return to root. If
        // the process is not root, or the switch fails, active_ stays false and there is nothing
        // to undo.
        if (::geteuid() == 0) active_ = ::seteuid(65534) == 0;
    }
    ~AsNobody() {
        if (active_) (void)::seteuid(0);
    }

private:
    bool active_ = false;
};

} // namespace

TEST(AudioScan, ReadsTagsAndDurationsRecursivelyAndCountsWhatItSkips) {
    TestSupport::TempHome home;
    auto music = home.path() / "music";
    TestSupport::WriteWav(music / "tagged.wav", 8000, 12000, "Ночная дорога", "Émilie");
    // Two folders down and with an upper-case extension, this file must still be found.
    TestSupport::WriteWav(music / "a" / "b" / "Plain Name.WAV", 22050, 22050);
    std::ofstream(music / "notes.txt") << "not audio";
    std::ofstream(music / "a" / "fake.mp3") << "this is not an mp3 file at all";
    // The target is never created, so the link leads nowhere.
    fs::create_symlink(music / "missing.wav", music / "dangling.wav");

    auto result = Engine::AudioScan::Scan(std::vector<fs::path>{music});
    auto tracks = ByName(result);
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks["tagged.wav"].title, "Ночная дорога");
    EXPECT_EQ(tracks["tagged.wav"].artist, "Émilie");
    // 12000 samples at 8000 per second last 1500 ms.
    EXPECT_EQ(tracks["tagged.wav"].durationMs, 1500);
    EXPECT_EQ(tracks["Plain Name.WAV"].title, "Plain Name");
    EXPECT_EQ(tracks["Plain Name.WAV"].artist, "");
    EXPECT_EQ(tracks["Plain Name.WAV"].durationMs, 1000);
    EXPECT_EQ(result.skippedFiles, 3); // notes.txt, fake.mp3, the dangling link
    for (const auto& t : result.tracks) EXPECT_TRUE(t.path.is_absolute());
}

TEST(AudioScan, LinkLoopsAndOverlappingFoldersYieldEachFileOnce) {
    TestSupport::TempHome home;
    auto music = home.path() / "music";
    TestSupport::WriteWav(music / "inner" / "one.wav", 8000, 800);
    // The link leads back to a folder above itself, so a walk that follows links without
    // remembering where it has been would go round in circles.
    fs::create_directory_symlink(music, music / "inner" / "loop");
    fs::create_directory_symlink(music / "inner", home.path() / "elsewhere");

    // The one file can be reached through the first three folders, and is expected under the path
    // given by the first. The absent folder does not count as unreadable.
    std::vector<fs::path> folders{music, music / "inner", home.path() / "elsewhere", home.path() / "absent"};
    auto result = Engine::AudioScan::Scan(folders);
    ASSERT_EQ(result.tracks.size(), 1u);
    EXPECT_EQ(result.tracks[0].path, music / "inner" / "one.wav");
    EXPECT_EQ(result.unreadableFolders, 0);
}

TEST(AudioScan, AFolderThatCannotBeOpenedIsCountedAndPassedOver) {
    TestSupport::TempHome home;
    auto music = home.path() / "music";
    TestSupport::WriteWav(music / "open" / "one.wav", 8000, 800);
    TestSupport::WriteWav(music / "closed" / "two.wav", 8000, 800);
    // After the switch of user the scan still has to pass through the home to reach the music, so
    // others may read and enter it.
    fs::permissions(home.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(music / "closed", fs::perms::none);

    Engine::AudioScan::Result result;
    {
        // The block ends before the permissions are restored, because changing the mode of a
        // folder owned by root needs root's rights back.
        AsNobody nobody;
        result = Engine::AudioScan::Scan(std::vector<fs::path>{music});
    }
    fs::permissions(music / "closed", fs::perms::owner_all);
    ASSERT_EQ(result.tracks.size(), 1u);
    EXPECT_EQ(result.tracks[0].path.filename(), "one.wav");
    EXPECT_EQ(result.unreadableFolders, 1);
}

// Partial downloads (zeros where the audio should be), pipes and an empty folder name must not hold
// up or fail the scan: each bad file is skipped and counted.
TEST(AudioScan, PartialDownloadsPipesAndEmptyFolderNamesAreSkipped) {
    TestSupport::TempHome home;
    auto music = home.path() / "music";
    TestSupport::WriteWav(music / "good.wav", 8000, 8000);
    for (const char* name : {"preallocated.mp3", "preallocated.wav", "preallocated.flac"}) {
        std::ofstream(music / name).close();
        fs::resize_file(music / name, 2ull << 30); // sparse: zeros without the disk space
    }
    // Opening a pipe for reading normally waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo((music / "pipe.mp3").c_str(), 0600), 0);
    TestSupport::WriteWav(music / "partial.wav", 8000, 8000);
    {
        // Opened for reading as well as writing, the file keeps its content; writing alone would
        // empty it first.
        std::fstream cut(music / "partial.wav", std::ios::in | std::ios::out | std::ios::binary);
        cut.seekp(20);
        cut.write(std::string(24, '\0').data(), 24); // the header cut, as in a download cut short
    }
    fs::resize_file(music / "partial.wav", 64ull << 20);

    auto result = Engine::AudioScan::Scan(std::vector<fs::path>{fs::path(), music});
    auto tracks = ByName(result);
    for (const auto& [name, tags] : tracks) EXPECT_EQ(name, "good.wav") << tags.durationMs;
    EXPECT_EQ(tracks.count("good.wav"), 1u);
    // The three preallocated files, the pipe and the partial file make five; the empty folder name
    // adds nothing.
    EXPECT_EQ(result.skippedFiles, 5);
}
