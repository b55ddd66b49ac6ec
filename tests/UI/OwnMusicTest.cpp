/*
 * Follows a player's own music into the menu by three ways: browsing to a file, adding a folder,
 * and dropping either on the game. The fixture writes a small tree of folders, short tracks and
 * files that are no music. The tests then act through keys, direct browser calls or the input's
 * dropped files, and compare the current screen, the level args and the catalogue. Scanning goes
 * on over several frames, so a test waits for it to end before looking for tracks in the
 * catalogue.
 */
#include "Constants/CommonConstants.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/AudioFinder.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Support/WavWriter.h"
#include "UI/FileBrowserUI.h"
#include "UI/MenuFixture.h"
#include "UI/MenuScreen.h"
#include "Logic/LevelArgs.h"
#include "UIUtils/PageView.h"

#include <fstream>

using namespace Korvane;
using Engine::KeyCode;

namespace {

// The other track source: a folder tree of the player's own beside the menu.
class OwnMusic : public TestSupport::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The tree sits in the temporary home, and its folder names differ in case so that the
        // sorting can be checked.
        mine = home.path() / "mine";
        TestSupport::WriteWav(mine / "b-side.wav", 8000, 8000, "B Side", "Me");
        TestSupport::WriteWav(mine / "Album" / "one.wav", 8000, 8000, "One", "Me");
        TestSupport::WriteWav(mine / "album two" / "two.wav", 8000, 8000, "Two", "Me");
        std::filesystem::create_directories(mine / ".hidden");
        std::ofstream(mine / "notes.txt") << "not music";
        // Has the name of a music file but plain text inside: it gets into the browser's list and
        // is refused only when chosen.
        std::ofstream(mine / "broken.mp3") << "not music either";
    }
    void TearDown() override {
        // A test may end while a scan is still running, so it is stopped before the base fixture
        // takes the menu down.
        SoundUtils::TrackFinder::StopScanning();
        MenuFixture::TearDown();
    }
    static UI::FileBrowserUI& Browser() { return *Engine::FindObjectOfType<UI::FileBrowserUI>(); }
    // Meant as the condition for RunUntil. It runs a frame itself before asking, so calling it
    // moves the world on.
    static bool ScanDone() {
        Frames(1);
        return !SoundUtils::TrackFinder::Scanning();
    }
    // Compares whole path strings, so the file has to be spelled exactly as the scan spelled it.
    static bool Listed(const std::filesystem::path& file) {
        for (const auto& t : SoundUtils::TrackFinder::TracksData())
            if (t.path == file.string()) return true;
        return false;
    }
    std::filesystem::path mine;
};

// Album comes before album two and both before the files, while .hidden and notes.txt are missing.
// broken.mp3 is listed, so unreadable contents do not keep a file out. A folder that does not
// exist is reported through error, not by an exception.
TEST_F(OwnMusic, TheBrowserListsFoldersThenMusicByNameAndLeavesTheRestOut) {
    std::string error;
    const auto entries = UI::FileBrowserUI::List(mine, error);
    EXPECT_TRUE(error.empty());
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name + (e.folder ? "/" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"Album/", "album two/", "b-side.wav", "broken.mp3"}));
    UI::FileBrowserUI::List(mine / "missing", error);
    EXPECT_FALSE(error.empty());
}

// Keys alone: the source panel's second button, Enter into a folder, Backspace back up, Enter on a
// file picks it and the mode screen follows.
TEST_F(OwnMusic, KeysWalkTheBrowserAndEnterOnAFilePicksIt) {
    // The folder is opened before the screen is shown, so the keys start from a known list: Album,
    // album two, b-side.wav, broken.mp3.
    ASSERT_TRUE(Browser().Open(mine));
    Module()->MoveCameraToTracksMenu();
    Frames(2);
    EXPECT_EQ(CurrentScreenName(), "TrackSourceScreen");
    Press(KeyCode::DownArrow);
    Press(KeyCode::Return);
    ASSERT_EQ(CurrentScreenName(), "FileBrowserScreen");
    Press(KeyCode::Return); // the first row: Album
    EXPECT_EQ(Browser().CurrentFolder(), mine / "Album");
    Press(KeyCode::Backspace);
    EXPECT_EQ(Browser().CurrentFolder(), mine);
    // Going back up leaves the focus on the first row, so two steps down lead from row 0 to row 2,
    // b-side.wav.
    Press(KeyCode::DownArrow);
    Press(KeyCode::DownArrow);
    Press(KeyCode::Return); // b-side.wav
    EXPECT_EQ(CurrentScreenName(), "ModeScreen");
    const auto args = ConnectedMenu()->GetLevelArgs();
    const auto track = Logic::LevelArg<SoundUtils::AudioTrackInfo>(args, Constants::CommonConstants::levelArgs_audioTrackInfo);
    EXPECT_EQ(track.path, (mine / "b-side.wav").string());
    // The title is the one SetUp wrote into the file, not the file's name.
    EXPECT_EQ(track.title, "B Side");
    // 8000 samples at 8000 a second last one second, kept as a string of milliseconds.
    EXPECT_EQ(track.time_ms, "1000");
}

TEST_F(OwnMusic, ABrokenFileIsRefusedAndUsingAFolderAddsAndKeepsIt) {
    Module()->MoveCameraToFileBrowser();
    Frames(2);
    ASSERT_TRUE(Browser().Open(mine));
    // Choose takes the row's index, counted from 0 with the folders included: Album 0, album two
    // 1, b-side.wav 2, broken.mp3 3.
    Browser().Choose(3); // broken.mp3
    EXPECT_EQ(CurrentScreenName(), "FileBrowserScreen");
    EXPECT_NE(Browser().statusLabel->text.find("cannot be read"), std::string::npos);

    // With the toggle on, using the folder does two things: its tracks join the catalogue, those
    // in subfolders too, and the folder itself is saved.
    Browser().keepToggle->SetIsOn(true);
    Browser().UseCurrentFolder();
    EXPECT_EQ(CurrentScreenName(), "LocalTracksScreen");
    ASSERT_TRUE(RunUntil(ScanDone, 2000));
    EXPECT_TRUE(Listed(mine / "Album" / "one.wav"));
    EXPECT_TRUE(Listed(mine / "b-side.wav"));
    EXPECT_TRUE(Listed(TestSupport::Fixture("click_44100_stereo.wav"))); // what was there stays
    const auto kept = Engine::AudioFinder::SavedMusicFolders();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], mine);
    Browser().UseCurrentFolder(); // kept once
    EXPECT_EQ(Engine::AudioFinder::SavedMusicFolders().size(), 1u);
}

// Drops come through the engine's input: a folder joins the catalogue and is kept; a file dropped
// on a track screen is the chosen track; something else is refused with a notice.
TEST_F(OwnMusic, DroppedFoldersAndFilesReachTheCatalogueAndTheChoice) {
    // The menu is still on its first screen here, so this drop checks the catalogue and the saved
    // folders apart from any choice of track.
    Engine::Input::AddDroppedFile((mine / "album two").string());
    Frames(2);
    ASSERT_TRUE(RunUntil(ScanDone, 2000));
    EXPECT_TRUE(Listed(mine / "album two" / "two.wav"));
    EXPECT_EQ(Engine::AudioFinder::SavedMusicFolders(), std::vector<std::filesystem::path>{mine / "album two"});
    EXPECT_EQ(CurrentScreenName(), "CharacterScreen"); // away from the track screens nothing else moves

    Engine::Input::AddDroppedFile((mine / "notes.txt").string());
    Frames(2);
    EXPECT_EQ(CurrentScreenName(), "CharacterScreen");

    Module()->MoveCameraToLocalTracksMenu();
    Frames(2);
    // The same kind of drop on a track screen counts as a choice: the mode screen follows and the
    // level args carry the track.
    Engine::Input::AddDroppedFile((mine / "b-side.wav").string());
    Frames(2);
    EXPECT_EQ(CurrentScreenName(), "ModeScreen");
    const auto args = ConnectedMenu()->GetLevelArgs();
    EXPECT_EQ(Logic::LevelArg<SoundUtils::AudioTrackInfo>(args, Constants::CommonConstants::levelArgs_audioTrackInfo).title,
              "B Side");
    // The chosen file joins the catalogue as well, but only once the scan is over, so the wait
    // comes after the screen check.
    ASSERT_TRUE(RunUntil(ScanDone, 2000));
    EXPECT_TRUE(Listed(mine / "b-side.wav"));
}

} // namespace
