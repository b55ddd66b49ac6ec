/*
 * Starts the game headless for a second in a temporary home and reads the preferences file it
 * leaves behind. One test begins without a file and expects defaults; the other plants bad values
 * first and expects them repaired. Values are stored as an object whose single key names the type,
 * so comparing the whole object checks type and value together.
 */
#include "Engine/Storage/PlayerPrefs.h"
#include "Support/RunKorvane.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// Call it only after a run has written the file: parse throws if the file is missing or is not
// JSON.
nlohmann::json PrefsFile() {
    std::ifstream in(Engine::PlayerPrefs::FilePath());
    return nlohmann::json::parse(in);
}

// The settings panel's elements start with the menu: after a first run the file holds every
// value they show.
TEST(SettingsCommandLine, AFirstStartWritesTheSettingsDefaultsBack) {
    TestSupport::TempHome home;
    auto run = TestSupport::RunKorvane("--headless --seconds 1");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const nlohmann::json prefs = PrefsFile();
    EXPECT_EQ(prefs["QualityCurrent"], nlohmann::json({{"string", "QualityMedium"}}));
    EXPECT_EQ(prefs["VsyncCurrent"], nlohmann::json({{"string", "VsyncEvery"}}));
    EXPECT_EQ(prefs["ShakeCurrent"], nlohmann::json({{"string", "ShakeHigh"}}));
    EXPECT_EQ(prefs["ControlCurrent"], nlohmann::json({{"string", "ControlTaps"}}));
    EXPECT_EQ(prefs["BloomCurrent"], nlohmann::json({{"string", "BloomHigh"}}));
    EXPECT_EQ(prefs["SnowOn"], nlohmann::json({{"int", 0}}));
    EXPECT_EQ(prefs["SoundFXOn"], nlohmann::json({{"int", 0}}));
    EXPECT_EQ(prefs["VibrationOn"], nlohmann::json({{"int", 1}}));
    EXPECT_EQ(prefs["BlurOn"], nlohmann::json({{"int", 0}}));
    EXPECT_EQ(prefs["CameraDistance"], nlohmann::json({{"float", 1.0}}));
}

TEST(SettingsCommandLine, GarbageStoredValuesAreReplacedByTheElementsDefaultEntry) {
    TestSupport::TempHome home;
    // An output stream does not create folders, so the file's folder has to exist before the file
    // is written.
    std::filesystem::create_directories(Engine::PlayerPrefs::FilePath().parent_path());
    // Mixes three kinds of damage: names not in a list, values of the wrong type, and numbers out
    // of range.
    std::ofstream(Engine::PlayerPrefs::FilePath()) << R"({
        "QualityCurrent": {"string": "QualityUltra"},
        "VsyncCurrent": {"int": 3},
        "ShakeCurrent": {"string": "Earthquake"},
        "ControlCurrent": {"string": ""},
        "SnowOn": {"int": 9},
        "VibrationOn": {"string": "yes"},
        "CameraDistance": {"float": 40.0},
        "ResolutionScaling": {"float": -2.0},
        "MusicFolders": {"string": "/kept/as/it/was"}
    })";
    auto run = TestSupport::RunKorvane("--headless --seconds 1");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const nlohmann::json prefs = PrefsFile();
    // Not the same as a first start, which stores QualityMedium: an unknown name falls back to the
    // list's first entry.
    EXPECT_EQ(prefs["QualityCurrent"], nlohmann::json({{"string", "QualityHigh"}})); // index 0 of the list
    EXPECT_EQ(prefs["VsyncCurrent"], nlohmann::json({{"string", "VsyncEvery"}}));
    EXPECT_EQ(prefs["ShakeCurrent"], nlohmann::json({{"string", "ShakeHigh"}}));
    EXPECT_EQ(prefs["ControlCurrent"], nlohmann::json({{"string", "ControlTaps"}}));
    EXPECT_EQ(prefs["SnowOn"], nlohmann::json({{"int", 0}}));
    EXPECT_EQ(prefs["VibrationOn"], nlohmann::json({{"int", 1}}));
    // A number out of range goes to the nearest limit rather than to the default: 40.0 becomes
    // 3.0, and -2.0 below becomes 0.2.
    EXPECT_EQ(prefs["CameraDistance"], nlohmann::json({{"float", 3.0}}));
    // Compared as a float, because 0.2f widened to a double is not equal to the double 0.2.
    EXPECT_EQ(prefs["ResolutionScaling"]["float"].get<float>(), 0.2f);
    EXPECT_EQ(prefs["MusicFolders"], nlohmann::json({{"string", "/kept/as/it/was"}}));
}

} // namespace
