/*
 * Checks where the save key's password and salt come from: values built into the program, then a
 * JSON file, then environment variables, with the later source winning. The two values are settled
 * separately, so one may come from the file and the other from elsewhere.
 */
#include "PlayerInfo/SaveKeyConfig.h"

#include "Support/LogCapture.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using Korvane::PlayerInfo::SaveKeyConfig;

namespace {

// Sets an environment variable for its lifetime.
struct Variable {
    const char* name;
    // The last argument makes setenv replace a value that is already there. The destructor removes
    // the variable and does not bring an earlier value back.
    Variable(const char* n, const char* value) : name(n) { ::setenv(n, value, 1); }
    ~Variable() { ::unsetenv(name); }
};

} // namespace

TEST(SaveKeyConfig, ShippedValuesThenTheFileThenTheEnvironment) {
    TestSupport::TempHome home;
    auto file = home.path() / "save-key.json";
    auto shipped = SaveKeyConfig::Read(file);
    EXPECT_EQ(shipped.password, "tawnybridge");
    EXPECT_EQ(shipped.salt, "plumcarvex");

    std::ofstream(file) << R"({"password": "from file"})";
    auto fromFile = SaveKeyConfig::Read(file);
    EXPECT_EQ(fromFile.password, "from file");
    EXPECT_EQ(fromFile.salt, "plumcarvex");

    Variable salt(SaveKeyConfig::saltVariable, "envsalt12");
    auto fromEnv = SaveKeyConfig::Read(file);
    EXPECT_EQ(fromEnv.password, "from file");
    EXPECT_EQ(fromEnv.salt, "envsalt12");
}

TEST(SaveKeyConfig, ABrokenFileIsReportedWithoutItsSecrets) {
    TestSupport::TempHome home;
    auto file = home.path() / "save-key.json";
    // The JSON breaks off after a complete password, so even the part that could be read must be
    // ignored, and the log may name the file but not quote from it.
    std::ofstream(file) << R"({"password": "hunter2", "salt": )";
    TestSupport::LogCapture log;
    auto config = SaveKeyConfig::Read(file);
    EXPECT_EQ(config.password, "tawnybridge");
    ASSERT_EQ(log.Count(Engine::LogLevel::Error, file.string()), 1);
    for (const auto& [level, line] : log.lines()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

TEST(SaveKeyConfig, EmptyValuesInTheFileMeanNotSet) {
    TestSupport::TempHome home;
    auto file = home.path() / "save-key.json";
    std::ofstream(file) << R"({"password": "", "salt": ""})";
    auto config = SaveKeyConfig::Read(file);
    EXPECT_EQ(config.password, "tawnybridge");
    EXPECT_EQ(config.salt, "plumcarvex");
}
