#include "Engine/Platform/AudioTags.h"

#include "Support/Shell.h"
#include "Support/TempHome.h"
#include "Support/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Each container keeps its tags in its own place (Ogg and Opus on the stream); the duration comes
// from the header or, where the header has none, from a look at the packets.
TEST(AudioTags, ReadsTitleArtistAndDurationOfTheCommonFormats) {
    TestSupport::TempHome home;
    for (std::string ext : {"mp3", "ogg", "opus", "flac", "m4a"}) {
        auto file = home.path() / ("tone: 1." + ext);
        TestSupport::Shell("ffmpeg -v error -y -f lavfi -i sine=frequency=440:duration=1.5 -metadata 'title=Tëst " + ext +
                           "' -metadata artist=Ärtist '" + file.string() + "'");
        auto tags = Engine::AudioTags::Read(file);
        ASSERT_TRUE(tags) << ext;
        EXPECT_EQ(tags->title, "Tëst " + ext);
        EXPECT_EQ(tags->artist, "Ärtist") << ext;
        EXPECT_NEAR(static_cast<double>(tags->durationMs), 1500.0, 60.0) << ext;
    }
}

TEST(AudioTags, FilesWithoutAudioAreRefused) {
    TestSupport::TempHome home;
    auto picture = home.path() / "cover.mp3";
    TestSupport::Shell("ffmpeg -v error -y -f lavfi -i color=c=red:s=16x16:d=0.04 -frames:v 1 -f image2 -c:v png '" +
                       picture.string() + "'");
    EXPECT_FALSE(Engine::AudioTags::Read(picture));
    EXPECT_FALSE(Engine::AudioTags::Read(home.path() / "absent.mp3"));
}

// The name is opened by its bytes and shown as valid text.
TEST(AudioTags, AFileNameThatIsNotUtf8IsReadAndShownWithReplacements) {
    TestSupport::TempHome home;
    auto file = home.path() / "caf\xE9.wav";
    TestSupport::WriteWav(file, 8000, 8000);
    auto tags = Engine::AudioTags::Read(file);
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->title, "caf\xEF\xBF\xBD");
    EXPECT_EQ(tags->durationMs, 1000);
}
