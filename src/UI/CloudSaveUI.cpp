/*
 * Uploads the player's record to the cloud and replaces the local one with a downloaded copy. Both
 * transfers follow the same path: show the spinner, subscribe to the end event, start, then hide
 * the spinner and report in the handler. While the element is enabled, a routine keeps showing or
 * hiding the buttons according to the connection. A download is parsed and the local save copied
 * aside before the current record is touched.
 */
#include "UI/CloudSaveUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/SafeFile.h"
#include "Engine/UI/Text.h"
#include "Managers/GPSCloudLoad.h"
#include "Managers/GPSCloudSave.h"
#include "Managers/InternetReachability.h"
#include "PlayerInfo/PlayerStorage.h"
#include "UIUtils/CanvasGroupASetter.h"

#include <filesystem>
#include <memory>

namespace Korvane::UI {
namespace {

using PlayerInfo::PlayerStorage;

// The local save is copied aside before a download replaces the record: the download is the
// player's choice, but it may be older than what this machine holds.
bool KeepLocalSaveAside() {
    try {
        const auto file = PlayerStorage::SaveFullPath();
        // With no local save there is nothing to lose, so the download may go ahead.
        if (!std::filesystem::exists(file)) return true;
        const auto aside = Engine::SafeFile::KeepAside(file, "before-download", Engine::SafeFile::Aside::Copy);
        Engine::Log::Info("The local save was copied to " + aside.string() + " before the download");
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The local save cannot be copied aside, so the download is not used: ") + e.what());
        // False makes the caller drop the download, so a save that could not be copied is not
        // overwritten.
        return false;
    }
}

} // namespace

void CloudSaveUI::OnEnable() {
    if (UIUtils::CanvasGroupASetter* spinner = loaderSpinner.get()) {
        // Resets a spinner left on by a transfer that was running when the element was closed.
        spinner->ToMinNow();
        spinner->SetState(false);
    }
    // The handle is kept so that OnDisable can stop the loop; otherwise each opening would add
    // another one.
    checking_ = StartCoroutine(KeepChecking());
}

void CloudSaveUI::OnDisable() { StopCoroutine(checking_); }

// The reachability answer comes from another thread, so the element asks again while it is open.
Engine::Routine CloudSaveUI::KeepChecking() {
    while (true) {
        CheckInternet();
        co_await Engine::WaitForSecondsRealtime{checkInterval};
    }
}

void CloudSaveUI::CheckInternet() {
    if (Engine::GameObject* go = buttons.get()) go->SetActive(InternetReachability::TestConnection());
}

void CloudSaveUI::SetSpinner(bool shown) {
    if (UIUtils::CanvasGroupASetter* spinner = loaderSpinner.get()) spinner->SetState(shown);
}

void CloudSaveUI::Say(const Engine::Phrase& message) {
    if (Engine::Text* label = messageLabel.get()) label->SetPhrase(message);
}

void CloudSaveUI::SaveToCloud() {
    SetSpinner(true);
    auto save = std::make_shared<Managers::GPSCloudSave>();
    try {
        // Done before the transfer starts. If it throws, no end event will follow, so the spinner
        // and the message are dealt with right here.
        save->SetDataToSave(PlayerStorage::GetSerializedData());
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("The record cannot be encrypted for the upload: ") + e.what());
        SetSpinner(false);
        Say({"cloud.upload_failed"});
        return;
    }
    // The answer may come after the element is destroyed. The handler therefore holds a Ref and
    // looks it up again instead of capturing this.
    Engine::Ref<CloudSaveUI> self = this;
    // Subscribed before the start, so that an end event raised during the call is not missed.
    save->OnSavingEndEvent.Subscribe([self](bool committed) {
        if (CloudSaveUI* ui = self.get()) {
            ui->SetSpinner(false);
            ui->Say({committed ? "cloud.uploaded" : "cloud.upload_failed"});
        }
    });
    save->SaveToCloud();
}

void CloudSaveUI::LoadFromCloud() {
    SetSpinner(true);
    auto load = std::make_shared<Managers::GPSCloudLoad>();
    Engine::Ref<CloudSaveUI> self = this;
    load->OnLoadingEndEvent.Subscribe([self](const Managers::CloudLoadResult& loaded) {
        CloudSaveUI* ui = self.get();
        // Only the display depends on the element; the downloaded record is applied even if the
        // screen has gone.
        if (ui) ui->SetSpinner(false);
        // Failure is the starting assumption. The text stays when the load fails and also when the
        // local save cannot be copied aside.
        Engine::Phrase message{"cloud.download_failed"};
        if (loaded.success && !loaded.existed) {
            message = {"cloud.nothing_uploaded"};
        } else if (loaded.success) {
            try {
                // Parsing comes first because it throws on an unreadable save, at a point where
                // neither the current record nor the file has changed. Only then follow the copy,
                // the replacement in memory and the write to disk.
                PlayerInfo::PlayerData record = PlayerStorage::GetDeserializedData(loaded.text);
                if (KeepLocalSaveAside()) {
                    PlayerStorage::SetCurrData(std::move(record));
                    PlayerStorage::SaveLocal();
                    message = {"cloud.downloaded"};
                }
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("The saved game is not a readable save (") + e.what() +
                                   "); the local record is unchanged");
                message = {"cloud.damaged"};
            }
        }
        if (ui) ui->Say(message);
    });
    load->LoadFromCloud();
}

} // namespace Korvane::UI
