/*
 * Runs the game's track command on small sound files and checks the text it prints and its exit
 * code. The CSV output is split into lines and then cells, so that the number of rows and each
 * value can be checked. Exit code 1 stands for a track that cannot be used and 2 for arguments
 * that cannot.
 */
#include "Support/RunKorvane.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using TestSupport::CommandRun;
using TestSupport::Fixture;

CommandRun Korvane(const std::string& args) { return TestSupport::RunKorvane(args); }

// The newline at the end of the text adds no empty line, so the count is the number of printed
// rows.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace

TEST(TrackCommand, PrintsOneFiniteRowPerControlPoint) {
    // 10.5 s of clicks: 336 envelope values, 168 free-builder points, 336 offset points.
    for (const auto& [builder, points] : {std::pair{"free", 168u}, std::pair{"offset", 336u}}) {
        const CommandRun run = Korvane("track " + Fixture("click_44100_stereo.wav") + " --builder " + builder + " --csv");
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const std::vector<std::string> lines = Lines(run.out);
        // One header line comes before the points: 169 lines for the free builder and 337 for the
        // offset one.
        ASSERT_EQ(lines.size(), points + 1) << builder;
        EXPECT_EQ(lines[0], "index,x,y,z,normal_x,normal_y,normal_z,tangent_x,tangent_y,tangent_z");
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::istringstream row(lines[i]);
            std::string cell;
            int cells = 0;
            while (std::getline(row, cell, ',')) {
                // stod accepts "nan" and "inf" as numbers, so a separate check for finite values
                // is needed.
                ASSERT_TRUE(std::isfinite(std::stod(cell))) << lines[i];
                ++cells;
            }
            // The index and three vectors of three components each.
            ASSERT_EQ(cells, 10) << lines[i];
        }
    }
}

TEST(TrackCommand, SilentFileGivesAFlatTrack) {
    const CommandRun run = Korvane("track " + Fixture("silence_44100_stereo.wav"));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("control points: 80,"), std::string::npos) << run.out;
    // Lowest and highest point are both 0: silence raises no hills.
    EXPECT_NE(run.out.find("y 0.0..0.0"), std::string::npos) << run.out;
}

TEST(TrackCommand, RefusesTooShortUnreadableAndBadArguments) {
    const CommandRun tooShort = Korvane("track " + Fixture("short_44100_mono.wav"));
    EXPECT_EQ(tooShort.exitCode, 1);
    EXPECT_NE(tooShort.out.find("This track is too short to race: at least 2 seconds are needed"), std::string::npos) << tooShort.out;

    const CommandRun missing = Korvane("track " + Fixture("no_such_file.mp3"));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.out.find("cannot read"), std::string::npos) << missing.out;

    // The file itself is good, as the test above shows, so the refusal comes from the builder's
    // name.
    EXPECT_EQ(Korvane("track " + Fixture("silence_44100_stereo.wav") + " --builder sideways").exitCode, 2);
    EXPECT_EQ(Korvane("track").exitCode, 2);
}
