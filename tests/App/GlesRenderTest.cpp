/*
 * Renders the same frame with desktop GL and with GL ES in two child processes and compares the
 * two screenshots channel by channel. Each case fixes the seed, size and moment, so that the
 * graphics context is the one intended difference. Two levels and the menu are covered.
 */
#include "Support/Picture.h"
#include "Support/RunKorvane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using TestSupport::Fixture;
using TestSupport::RunKorvane;

using TestSupport::Picture;

// Mean absolute difference per channel, in 0..255 levels.
double MeanDifference(const Picture& a, const Picture& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) sum += std::abs(int(a.rgb[i]) - int(b.rgb[i]));
    // An empty picture counts as the largest possible difference, so it cannot pass as a match.
    // Both pictures need the same size, which the test asserts before it calls this.
    return a.rgb.empty() ? 255.0 : sum / static_cast<double>(a.rgb.size());
}

int DistinctLevels(const Picture& p) {
    std::vector<bool> seen(256, false);
    int n = 0;
    // Adds one only if the value is new, then marks it: channel values 5, 5, 9 give 2.
    for (unsigned char v : p.rgb) n += !seen[v], seen[v] = true;
    return n;
}

struct Frame {
    const char* name;
    std::string args; // everything but the screenshot path and the context
};

class GlesRender : public ::testing::TestWithParam<Frame> {};

// The same frame (same seed, same moment) on desktop GL and on GL ES agrees within a mean of one
// level in 255 per channel: the shaders and the interface work alike on both.
TEST_P(GlesRender, TheFrameMatchesTheDesktopOne) {
    const auto dir = std::filesystem::temp_directory_path();
    // The case name keeps the files of different cases apart, even when they run at the same time.
    const std::string desktop = (dir / (std::string("korvane-gl-") + GetParam().name + ".png")).string();
    const std::string gles = (dir / (std::string("korvane-gles-") + GetParam().name + ".png")).string();
    auto gl = RunKorvane(GetParam().args + " --screenshot " + desktop);
    ASSERT_EQ(gl.exitCode, 0) << gl.out;
    auto es = RunKorvane(GetParam().args + " --gles --screenshot " + gles);
    ASSERT_EQ(es.exitCode, 0) << es.out;
    EXPECT_NE(es.out.find("OpenGL ES 3"), std::string::npos) << es.out;
    EXPECT_EQ(es.out.find("[error]"), std::string::npos) << es.out;
    const Picture a = TestSupport::LoadPicture(desktop), b = TestSupport::LoadPicture(gles);
    // Both pictures are in memory by now, so the files go before the checks and a failure leaves
    // none behind.
    std::remove(desktop.c_str());
    std::remove(gles.c_str());
    ASSERT_EQ(a.width, 320);
    ASSERT_EQ(b.width, a.width);
    ASSERT_EQ(b.height, a.height);
    // Two blank pictures would match perfectly, so the frame must use more than 100 of the 256
    // channel values.
    EXPECT_GT(DistinctLevels(b), 100) << "a real picture, not a blank one";
    EXPECT_LT(MeanDifference(a, b), 1.0);
}

// The levels are captured at 3 s with a step of 0.1 s, the menu after 30 frames. Each name serves
// as test name and as part of a file name, so it must be plain letters or digits.
INSTANTIATE_TEST_SUITE_P(
    Frames, GlesRender,
    ::testing::Values(Frame{"Vega", "--seed 7 --level Vega --track " + Fixture("click_44100_stereo.wav") +
                                        " --at 3 --size 320x180 --frame-step 0.1"},
                      Frame{"Seeker", "--seed 7 --level Seeker --track " + Fixture("click_44100_stereo.wav") +
                                          " --at 3 --size 320x180 --frame-step 0.1"},
                      Frame{"Menu", "--seed 7 --headless --frames 30 --size 320x180"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
