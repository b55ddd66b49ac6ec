/*
 * Drives the cloud folder row of the settings with key presses and checks the stored preference,
 * the sign-in state and the label after a choice. SetUp makes a HOME with two subfolders, clears
 * KORVANE_CLOUD_DIR, registers the provider, builds the menu and leaves the focus on the choose
 * button. OpenPicker starts from that focus, and UseSubfolder needs the picker already open in the
 * start folder. The environment variables and the provider are shared by the whole process, so
 * TearDown puts them back.
 */
#include "UI/CloudFolderUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Services/SavedGamesFolder.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Managers/GPGManager.h"
#include "UI/FileBrowserUI.h"
#include "UI/MenuFixture.h"
#include "UI/SettingsUI.h"

#include <cstdlib>
#include <fstream>

using Engine::KeyCode;
using Korvane::Managers::GPGManager;
namespace fs = std::filesystem;

namespace {

// The saved-games folder chosen in the settings panel with the keys alone, as a player does it.
class CloudFolderUITest : public TestSupport::MenuFixture {
protected:
    // Registered by pointer: TearDown has to unregister it before the fixture is destroyed.
    Engine::SavedGamesFolder provider;
    fs::path start; // the browser opens in the home folder
    std::string oldHome;

    void SetUp() override {
        ::unsetenv("KORVANE_CLOUD_DIR");
        start = home.path() / "user";
        fs::create_directories(start / "Sync");
        fs::create_directories(start / "Music");
        if (const char* h = std::getenv("HOME")) oldHome = h;
        ::setenv("HOME", start.c_str(), 1);
        // Registered before the menu is built, so the menu's components find a provider when they
        // start.
        Engine::SavedGames::SetProvider(&provider);
        MenuFixture::SetUp();
        ui = Engine::FindObjectOfType<Korvane::UI::CloudFolderUI>();
        ASSERT_NE(ui, nullptr);
        OpenPanel();
    }
    void TearDown() override {
        // The menu goes first, while the provider it may still use is registered.
        MenuFixture::TearDown();
        Engine::SavedGames::SetProvider(nullptr);
        GPGManager::Reset();
        ::setenv("HOME", oldHome.c_str(), 1);
        ::unsetenv("KORVANE_CLOUD_DIR");
    }
    // Null when no navigation group is active or the active one has no focus.
    static Engine::Selectable* Focused() {
        auto* nav = Engine::NavigationGroup::Active();
        return nav ? nav->Focused() : nullptr;
    }
    static std::string FocusedName() { return Focused() ? Focused()->gameObject().name() : ""; }
    // Moves the focus with `key` until `name` has it.
    static bool FocusOn(const std::string& name, KeyCode key) {
        // The name is checked before each press, so nothing is pressed when the focus is already
        // there. The limit of 30 turns an unreachable name into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 30 && FocusedName() != name; ++i) Press(key);
        return FocusedName() == name;
    }
    void OpenPanel() {
        ASSERT_TRUE(FocusOn("SettingsButton", KeyCode::DownArrow));
        Press(KeyCode::Return);
        Frames(30);
        ASSERT_TRUE(FocusOn("Action", KeyCode::DownArrow)); // the calibration's button comes first
        // The name "Action" leads only to the first button called so; from there the pointer tells
        // which one is the right one.
        for (int i = 0; i < 20 && Focused() != ui->chooseButton.get(); ++i) Press(KeyCode::DownArrow);
        ASSERT_EQ(Focused(), ui->chooseButton.get());
    }
    // It opens in the folder in use, else in the home folder.
    void OpenPicker(const fs::path& at) {
        Press(KeyCode::Return);
        ASSERT_TRUE(ui->picker->activeSelf());
        ASSERT_EQ(ui->browser->CurrentFolder(), at);
    }
    // Opens the row named `folder` and presses "Use this folder".
    void UseSubfolder(const std::string& folder) {
        // A row is told from the buttons around it by its FileBrowserElem component.
        auto onRow = [] { return Focused() && Focused()->gameObject().GetComponent<Korvane::UI::FileBrowserElem>(); };
        for (int i = 0; i < 10 && !onRow(); ++i) Press(KeyCode::DownArrow);
        ASSERT_TRUE(onRow()) << "the rows come after the top buttons";
        // Return on the matching row changes the current folder, which ends the loop; other rows
        // are stepped over. The condition compares with start, so this helper works only for
        // direct subfolders of it.
        for (int i = 0; i < 4 && ui->browser->CurrentFolder() == start; ++i) {
            auto* name = Focused()->gameObject().GetComponent<Korvane::UI::FileBrowserElem>()->name.get();
            Press(name->text == folder ? KeyCode::Return : KeyCode::DownArrow);
        }
        ASSERT_EQ(ui->browser->CurrentFolder(), start / folder);
        ASSERT_TRUE(FocusOn("UseFolder", KeyCode::RightArrow));
        Press(KeyCode::Return);
    }

    Korvane::UI::CloudFolderUI* ui = nullptr;
};

TEST_F(CloudFolderUITest, AFolderChosenWithTheKeysIsKeptAndSignsIn) {
    EXPECT_EQ(ui->folderLabel->text, "None: playing signed out");
    OpenPicker(start);
    for (const auto& entry : ui->browser->Entries()) EXPECT_TRUE(entry.folder) << entry.name << ": folders only";
    UseSubfolder("Sync");
    EXPECT_FALSE(ui->picker->activeSelf());
    EXPECT_EQ(Focused(), ui->chooseButton.get()) << "back on the button that opened it";
    EXPECT_TRUE(GPGManager::IsSignedIn());
    // Reloading first makes the next check read what was saved, not what is only held in memory.
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("CloudFolder"), (start / "Sync").string());
    EXPECT_EQ(ui->folderLabel->text, "Signed in: your saves sync through " + (start / "Sync").string());
    EXPECT_TRUE(fs::exists(start / "Sync" / "korvane_save")) << "signing in syncs at once";

    // "No folder" signs out and forgets it.
    OpenPicker(start / "Sync");
    // The label is not enough here: both the sign-in state and the stored folder have to be
    // cleared.
    ASSERT_TRUE(FocusOn("NoFolder", KeyCode::DownArrow));
    Press(KeyCode::Return);
    EXPECT_FALSE(GPGManager::IsSignedIn());
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(Engine::PlayerPrefs::GetString("CloudFolder"), "");
}

TEST_F(CloudFolderUITest, AFolderThatCannotHoldSavesIsRefusedAndTheOneBeforeStays) {
    // Sets the folder directly, since choosing it with the keys is the subject of the test above.
    ui->Use(start / "Sync");
    ASSERT_TRUE(GPGManager::IsSignedIn());
    OpenPicker(start / "Sync");
    // A folder that goes away while it is open (an unplugged drive, say).
    ui->browser->Open(start / "Music");
    // Removed after the browser has opened it, so the folder is still the current one when the
    // button is pressed but is gone from the disk.
    fs::remove(start / "Music");
    ASSERT_TRUE(FocusOn("UseFolder", KeyCode::RightArrow));
    Press(KeyCode::Return);
    EXPECT_TRUE(ui->picker->activeSelf()) << "the player chooses again";
    EXPECT_NE(ui->browser->statusLabel->text.find("does not exist"), std::string::npos) << ui->browser->statusLabel->text;
    // The refused choice must not replace the stored folder or end the session that runs on it.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("CloudFolder"), (start / "Sync").string());
    EXPECT_TRUE(GPGManager::IsSignedIn());
    Press(KeyCode::Escape);
    EXPECT_FALSE(ui->picker->activeSelf());
    EXPECT_TRUE(Engine::FindObjectOfType<Korvane::UI::SettingsUI>()->IsShown()) << "Escape closed the picker, not the panel";
}

TEST_F(CloudFolderUITest, TheEnvironmentsFolderIsShownAsSetForThisRun) {
    fs::create_directories(home.path() / "env");
    ::setenv("KORVANE_CLOUD_DIR", (home.path() / "env").c_str(), 1);
    // The variable is set after the menu is up, so signing in again is what picks it up. No frame
    // runs before the next check: the label has to follow the sign-in at once.
    GPGManager::SignIn();
    EXPECT_EQ(ui->folderLabel->text, (home.path() / "env").string() + " (set by KORVANE_CLOUD_DIR for this run)");
}

} // namespace
