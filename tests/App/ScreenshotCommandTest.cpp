#include "Support/RunKorvane.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using TestSupport::Fixture;
using TestSupport::RunKorvane;

TEST(ScreenshotCommand, WritesTheFrameAtTheGivenAudioTimeWithTheTrackOnIt) {
    const std::string out = (std::filesystem::temp_directory_path() / "korvane-screenshot-test.png").string();
    std::remove(out.c_str());
    auto run = RunKorvane("--screenshot " + out + " --level Vega --track " + Fixture("click_44100_stereo.wav") +
                          " --at 3 --size 160x96 --frame-step 0.1");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find(" frames (1 drawn)"), std::string::npos) << run.out; // the frames before it are only simulated
    EXPECT_NE(run.out.find("Vega level ready"), std::string::npos) << run.out; // the real level built the track
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(out.c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 96);
    // The lower half looks down onto the track: its glowing edges make bright cyan or magenta pixels.
    int glowing = 0;
    for (int y = h / 2; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = px + (y * w + x) * 3;
            if (std::max(p[1], p[0]) > 200 && p[2] > 150) ++glowing;
        }
    stbi_image_free(px);
    std::remove(out.c_str());
    EXPECT_GT(glowing, 20);
}

} // namespace
