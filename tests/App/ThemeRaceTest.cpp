// Every built theme is raced to its end screen by the self-driving car, and its picture is its own.
#include "Support/Picture.h"
#include "Support/RunKorvane.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <string>
#include <vector>

namespace {

using TestSupport::Fixture;
using TestSupport::RunKorvane;

// The themes raced and compared here; a theme joins by adding its name.
const std::vector<std::string> kThemes = {"Vega",      "Celestial", "Reborn", "Legacy_2", "Fireworks", "Horizon",
                                          "DistantLands", "Legacy", "Seeker", "Station",  "New_Kyoto",
                                          "Retro",     "Retro_2",   "Colorful"};

class ThemeRace : public ::testing::TestWithParam<std::string> {
protected:
    TestSupport::TempHome home;
};

TEST_P(ThemeRace, TheSelfDrivingCarRacesANinetySecondSongToTheEndScreenWithAStar) {
    const std::string out = (home.path() / "race.json").string();
    // 20 frames a second: the whole song stays quick under the sanitizers.
    const auto run = RunKorvane("--no-render --autoplay --frame-step 0.05 --level " + GetParam() + " --track " +
                                Fixture("song90_44100_stereo.wav") + " --result-json " + out);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream in(out);
    const nlohmann::json result = nlohmann::json::parse(in);
    EXPECT_EQ(result.at("level"), GetParam());
    EXPECT_GT(result.at("max_crystals").get<int>(), 50); // crystals all along the song
    EXPECT_GT(result.at("crystals_collected").get<int>(), 0);
    EXPECT_GE(result.at("stars").get<int>(), 1);
    EXPECT_GE(result.at("game_seconds").get<double>(), 90.0);
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeRace, ::testing::ValuesIn(kThemes), [](const auto& info) { return info.param; });

// ---- pictures -----------------------------------------------------------------------------------

using TestSupport::Picture;

constexpr int kHues = 12;

// The car stands in the same place in every theme's picture, in the player's colour: the theme's
// palette is the rest of the picture.
bool OnTheCar(const Picture& p, std::size_t pixel) {
    const int x = int(pixel % std::size_t(p.width)), y = int(pixel / std::size_t(p.width));
    return x > p.width * 3 / 10 && x < p.width * 7 / 10 && y > p.height / 2;
}

// The picture's colours by hue, each pixel weighted by its saturation and brightness, summing to 1.
std::array<double, kHues> HueHistogram(const Picture& p) {
    std::array<double, kHues> h{};
    double total = 0;
    for (std::size_t i = 0; i + 2 < p.rgb.size(); i += 3) {
        if (OnTheCar(p, i / 3)) continue;
        const double r = p.rgb[i] / 255.0, g = p.rgb[i + 1] / 255.0, b = p.rgb[i + 2] / 255.0;
        const double max = std::max({r, g, b}), min = std::min({r, g, b}), chroma = max - min;
        if (chroma < 0.04) continue;
        double hue = max == r ? std::fmod((g - b) / chroma + 6.0, 6.0) : max == g ? (b - r) / chroma + 2.0 : (r - g) / chroma + 4.0;
        const double weight = chroma * max;
        h[std::size_t(hue / 6.0 * kHues) % kHues] += weight;
        total += weight;
    }
    for (double& v : h) v = total > 0 ? v / total : 0;
    return h;
}

double Distance(const std::array<double, kHues>& a, const std::array<double, kHues>& b) {
    double d = 0;
    for (int i = 0; i < kHues; ++i) d += std::abs(a[std::size_t(i)] - b[std::size_t(i)]);
    return d; // 0: the same palette, 2: nothing in common
}

// Colour cells (8 levels a channel) holding at least 0.1 % of the pixels.
int ColoursUsed(const Picture& p) {
    std::map<int, int> cells;
    for (std::size_t i = 0; i + 2 < p.rgb.size(); i += 3) ++cells[(p.rgb[i] >> 5) * 64 + (p.rgb[i + 1] >> 5) * 8 + (p.rgb[i + 2] >> 5)];
    int used = 0;
    for (auto [cell, count] : cells) used += count * 1000 >= p.width * p.height;
    return used;
}

double GlowShare(const Picture& p) {
    int bright = 0;
    for (std::size_t i = 0; i + 2 < p.rgb.size(); i += 3) bright += std::max({p.rgb[i], p.rgb[i + 1], p.rgb[i + 2]}) > 230;
    return double(bright) / double(p.width * p.height);
}

TEST(ThemeLook, EveryThemeIsARichGlowingPictureWithAPaletteOfItsOwn) {
    TestSupport::TempHome home;
    // Shot side by side: each run simulates up to its frame and draws only that one.
    std::vector<std::future<TestSupport::CommandRun>> runs;
    for (const std::string& theme : kThemes)
        runs.push_back(std::async(std::launch::async, [&, theme] {
            // Each game in a home of its own: two games never share one.
            const auto own = home.path() / theme;
            std::filesystem::create_directories(own);
            return RunKorvane("--screenshot " + (home.path() / (theme + ".png")).string() + " --level " + theme +
                                  " --track " + Fixture("song90_44100_stereo.wav") +
                                  " --at 30 --size 320x180 --frame-step 0.1",
                              "KORVANE_HOME=" + own.string());
        }));
    std::map<std::string, std::array<double, kHues>> palettes;
    for (std::size_t i = 0; i < kThemes.size(); ++i) {
        const std::string& theme = kThemes[i];
        SCOPED_TRACE(theme);
        const auto run = runs[i].get();
        ASSERT_EQ(run.exitCode, 0) << run.out;
        const Picture p = TestSupport::LoadPicture((home.path() / (theme + ".png")).string());
        ASSERT_EQ(p.width, 320);
        EXPECT_GE(ColoursUsed(p), 25);
        EXPECT_GT(GlowShare(p), 0.004);
        palettes[theme] = HueHistogram(p);
    }
    // Scenery is placed by the global random source, so a picture varies a little between runs: the
    // closest pairs measure 0.6 to 0.7, and 0.5 leaves them room while a shared palette reads far lower.
    for (const auto& [a, ha] : palettes)
        for (const auto& [b, hb] : palettes)
            if (a < b) { EXPECT_GT(Distance(ha, hb), 0.5) << a << " and " << b << " share a palette"; }
}

} // namespace
