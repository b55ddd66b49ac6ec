/*
 * Checks what reaches the external program when a link or a folder is opened. The fixture puts a
 * small shell script in the place of the real opener, and the tests read back the file it writes.
 * Refused input must return false, log an error and leave that file absent.
 */
#include "Engine/Platform/DesktopOpener.h"

#include "Engine/Storage/SafeFile.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// An opener that writes the arguments it was given, one per line, into a file.
class RecordingOpener : public ::testing::Test {
protected:
    TestSupport::TempHome home;
    fs::path record = home.path() / "opened.txt";

    void SetUp() override {
        const fs::path script = home.path() / "opener.sh";
        // The quoted "$@" keeps each argument whole, so a link split on its way here would show up
        // as several lines.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string() << "'; done\n";
        fs::permissions(script, fs::perms::owner_all);
        Engine::DesktopOpener::SetProgram(script.string());
    }
    // The program is set for the whole process, so it is put back for the tests that follow.
    void TearDown() override { Engine::DesktopOpener::SetProgram("xdg-open"); }

    std::string Recorded() const {
        // The script may still be running when the call returns: wait up to 200 times 10 ms, or
        // two seconds, for the file to appear, then a little longer for its content.
        for (int i = 0; i < 200 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return fs::exists(record) ? Engine::SafeFile::ReadAll(record) : "";
    }
};

TEST_F(RecordingOpener, ALinkReachesTheOpenerAsOneUntouchedArgument) {
    // A shell would act on the &, the ; and the $( ) in this link.
    const std::string link = "https://example.com/a?b=1&c=$(touch%20x);d='e'";
    ASSERT_TRUE(Engine::DesktopOpener::OpenUrl(link));
    EXPECT_EQ(Recorded(), link + "\n");
}

TEST_F(RecordingOpener, AFolderIsOpenedByItsAbsolutePath) {
    const fs::path pictures = home.path() / "Pictures dir" / "Korvane";
    fs::create_directories(pictures);
    ASSERT_TRUE(Engine::DesktopOpener::OpenFolder(pictures));
    EXPECT_EQ(Recorded(), pictures.string() + "\n");
}

TEST_F(RecordingOpener, RefusesWhatIsNotAWebLinkOrAFolder) {
    TestSupport::LogCapture log;
    for (const std::string bad : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://a b", "https://a\nb"})
        EXPECT_FALSE(Engine::DesktopOpener::OpenUrl(bad)) << bad;
    EXPECT_FALSE(Engine::DesktopOpener::OpenFolder(home.path() / "missing"));
    // Gives an opener started by mistake the time to leave its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(record));
    // Five links and one folder were refused.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Not opening"), 6);
}

} // namespace
