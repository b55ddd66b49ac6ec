/*
 * Tests uploading and downloading the player's record, with a temporary folder acting as the
 * cloud. SetUp names that folder in KORVANE_CLOUD_DIR, forgets the record in memory, signs in and
 * only then activates the object with the CloudSaveUI. The tests then change the record through
 * PlayerStorage, call the UI's methods directly and compare the message, the record in memory and
 * the files.
 */
#include "UI/CloudSaveUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Services/SavedGamesFolder.h"
#include "Engine/Storage/SafeFile.h"
#include "Engine/UI/Text.h"
#include "Managers/GPGManager.h"
#include "PlayerInfo/PlayerStorage.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

using Korvane::PlayerInfo::PlayerData;
using Korvane::PlayerInfo::PlayerStorage;
namespace fs = std::filesystem;

namespace {

class CloudSaveUITest : public TestSupport::WorldFixture {
protected:
    // Declared before cloudDir, which is built from its path, and so also destroyed after it.
    TestSupport::TempHome home;
    fs::path cloudDir = home.path() / "cloud";
    Engine::SavedGamesFolder folder;
    Korvane::UI::CloudSaveUI* ui = nullptr;
    Engine::Text* label = nullptr;
    Engine::GameObject* buttons = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        fs::create_directory(cloudDir);
        ::setenv("KORVANE_CLOUD_DIR", cloudDir.c_str(), 1);
        // The current record is static and would otherwise carry over from an earlier test.
        PlayerStorage::Forget();
        Engine::SavedGames::SetProvider(&folder);
        Korvane::Managers::GPGManager::SignIn();
        auto& go = Engine::GameObject::Create("CloudSave");
        go.SetActive(false); // enabled once its references are set, as a scene builder does
        buttons = &Engine::GameObject::Create("Buttons");
        // Hidden at first, so a test that finds them active knows the component showed them.
        buttons->SetActive(false);
        label = &Engine::GameObject::Create("Message").AddComponent<Engine::Text>();
        ui = &go.AddComponent<Korvane::UI::CloudSaveUI>();
        ui->buttons = buttons;
        ui->messageLabel = label;
        go.SetActive(true);
    }
    void TearDown() override {
        // The world is emptied first, so the component is gone before its provider is.
        WorldFixture::TearDown();
        Engine::SavedGames::SetProvider(nullptr);
        Korvane::Managers::GPGManager::Reset();
        PlayerStorage::Forget();
        ::unsetenv("KORVANE_CLOUD_DIR");
    }
    static PlayerData Coins(int coins) {
        PlayerData d;
        d.coins = coins;
        return d;
    }
};

TEST_F(CloudSaveUITest, ButtonsShowOnceTheFolderAnswersAndHideWhenItIsGone) {
    // The folder is tested on another thread: frames go on while it answers.
    auto within2s = [&](auto done) {
        // A try sleeps 5 ms of real time before it looks, so 400 tries give the other thread about
        // 2 s, however fast the frames run.
        return RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return done();
        }, 400);
    };
    EXPECT_TRUE(within2s([&] { return buttons->activeSelf(); }));
    fs::remove_all(cloudDir);
    EXPECT_TRUE(within2s([&] { return !buttons->activeSelf(); }));
}

TEST_F(CloudSaveUITest, UploadThenDownloadRestoresTheRecordAndKeepsTheLocalSaveAside) {
    PlayerStorage::SetCurrData(Coins(300));
    ui->SaveToCloud();
    EXPECT_EQ(label->text, "Uploaded");
    // Memory and disk both hold 20 coins before the download, so the 300 found afterwards can only
    // come from the cloud.
    PlayerStorage::SetCurrData(Coins(20));
    ASSERT_TRUE(PlayerStorage::SaveLocal());
    ui->LoadFromCloud();
    EXPECT_EQ(label->text, "Downloaded");
    EXPECT_EQ(PlayerStorage::CurrData(), Coins(300));
    EXPECT_EQ(PlayerStorage::GetDeserializedData(Engine::SafeFile::ReadAll(PlayerStorage::SaveFullPath())), Coins(300));
    // Counts the files set aside that decode to the 20 coins: a copy with other contents adds 0,
    // and a second good copy would make it 2.
    int aside = 0;
    for (const auto& e : fs::directory_iterator(PlayerStorage::SaveFullPath().parent_path()))
        if (e.path().filename().string().find("before-download") != std::string::npos)
            aside += PlayerStorage::GetDeserializedData(Engine::SafeFile::ReadAll(e.path())) == Coins(20);
    EXPECT_EQ(aside, 1);
}

TEST_F(CloudSaveUITest, ADamagedDownloadChangesNothing) {
    PlayerStorage::SetCurrData(Coins(20));
    // The temporary stream is closed at the end of the statement, so the bad file is complete
    // before the download reads it.
    std::ofstream(cloudDir / "korvane_save") << "garbage";
    TestSupport::LogCapture log;
    ui->LoadFromCloud();
    EXPECT_EQ(PlayerStorage::CurrData(), Coins(20));
    EXPECT_EQ(label->text, "The saved game is damaged; nothing was changed");
}

} // namespace
