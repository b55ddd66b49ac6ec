/*
 * Tests the consent window, the personalised adverts switch and the rating window, which keep
 * their answers in PlayerPrefs. Window() makes a window and Dialog() attaches a component to it,
 * activated only once its reference is set. To see that an answer is remembered, a test builds a
 * second window and dialog after the first was answered. Whether consent is asked also depends on
 * the advertising provider, which is shared by the process and cleared in TearDown.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/DesktopOpener.h"
#include "Engine/Services/Advertising.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Toggle.h"
#include "Support/PresentAds.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"
#include "UI/GDPRConsentUI.h"
#include "UI/PersonalizedAdsUI.h"
#include "UI/RateUsUI.h"
#include "UIUtils/CanvasGroupASetter.h"

#include <chrono>
#include <fstream>
#include <thread>

using Engine::PlayerPrefs;

namespace {

class Dialogs : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;
    TestSupport::PresentAds ads;

    void TearDown() override {
        // The provider is a member of this fixture, so the pointer is dropped before the member is
        // destroyed.
        Engine::Advertising::SetProvider(nullptr);
        WorldFixture::TearDown();
    }
    static UIUtils::CanvasGroupASetter& Window() {
        auto& go = Engine::GameObject::Create("Window");
        go.AddComponent<Engine::CanvasGroup>();
        return go.AddComponent<UIUtils::CanvasGroupASetter>();
    }
    // T needs a `window` member that accepts a pointer to the setter. The object stays inactive
    // until that is filled in, so the component does not start without it.
    template <class T>
    static T& Dialog(UIUtils::CanvasGroupASetter& window) {
        auto& go = Engine::GameObject::Create("Dialog");
        go.SetActive(false);
        auto& ui = go.AddComponent<T>();
        ui.window = &window;
        go.SetActive(true);
        return ui;
    }
};

TEST_F(Dialogs, ConsentIsAskedOnceWhereAdvertsExistAndNeverOnTheDesktop) {
    // No provider is registered at this point, which is the desktop case.
    auto& desktop = Window();
    Dialog<Korvane::UI::GDPRConsentUI>(desktop);
    Frames(1);
    EXPECT_FALSE(desktop.gameObject().activeSelf());

    Engine::Advertising::SetProvider(&ads);
    auto& window = Window();
    auto& consent = Dialog<Korvane::UI::GDPRConsentUI>(window);
    Frames(1);
    EXPECT_TRUE(window.gameObject().activeSelf());
    consent.SetConsent(0);
    // The default of -1 tells a stored refusal, 0, from no answer at all.
    EXPECT_EQ(PlayerPrefs::GetInt("GDPR_Consent", -1), 0);
    // 30 frames of 1/60 s make 0.5 s, and the 40 after them bring it to about 1.17 s: the fade has
    // to end between the two.
    Frames(30);
    EXPECT_TRUE(window.gameObject().activeSelf()); // still fading out
    Frames(40);
    EXPECT_FALSE(window.gameObject().activeSelf());
    PlayerPrefs::Reload(); // saved: the next menu does not ask
    auto& again = Window();
    Dialog<Korvane::UI::GDPRConsentUI>(again);
    Frames(1);
    EXPECT_FALSE(again.gameObject().activeSelf());
}

TEST_F(Dialogs, PersonalisedAdvertsSwitchFollowsAndStoresTheAnswer) {
    // The stored values stand for not answered, refused and agreed; the first two must both show
    // the switch off.
    for (auto [stored, on] : {std::pair{-1, false}, {0, false}, {1, true}}) {
        PlayerPrefs::SetInt("GDPR_Consent", stored);
        auto& toggle = Engine::GameObject::Create("Toggle").AddComponent<Engine::Toggle>();
        // Starts as the opposite of the expected state, so the switch has to be changed by the
        // component. That also raises the notification: with -1 stored, going from on to off
        // writes 0.
        toggle.SetIsOnWithoutNotify(!on);
        auto& go = Engine::GameObject::Create("Switch");
        go.SetActive(false);
        go.AddComponent<Korvane::UI::PersonalizedAdsUI>().toggle = &toggle;
        go.SetActive(true);
        Frames(1);
        EXPECT_EQ(toggle.isOn(), on) << stored;
        EXPECT_EQ(PlayerPrefs::GetInt("GDPR_Consent"), on ? 1 : 0) << stored; // the change notification stores it
        toggle.SetIsOn(!on);
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("GDPR_Consent"), on ? 0 : 1) << stored;
    }
}

TEST_F(Dialogs, RateUsIsOfferedAfterTheDelayUntilAnsweredAndYesOpensTheStorePage) {
    auto& early = Window();
    auto& first = Dialog<Korvane::UI::RateUsUI>(early);
    // Set before the first frame runs, which is when the window is expected to decide.
    first.timeDelay = 1.0f;
    Frames(1);
    EXPECT_FALSE(early.gameObject().activeSelf()); // too early in the run

    // The run is now 71 frames old, about 1.18 s and past the delay of 1 s. The next dialog opens
    // after a single frame of its own, so the delay counts from the start of the run and not from
    // the dialog.
    Frames(70);
    const auto record = home.path() / "opened.txt";
    const auto script = home.path() / "opener.sh";
    // This script takes the place of the system's opener and writes its first argument to a file
    // without a line end, so the address can be compared exactly.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record.string() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    Engine::DesktopOpener::SetProgram(script.string());
    auto& window = Window();
    auto& rate = Dialog<Korvane::UI::RateUsUI>(window);
    rate.timeDelay = 1.0f;
    Frames(1);
    ASSERT_TRUE(window.gameObject().activeSelf());
    rate.YesAnswer();
    EXPECT_FALSE(window.gameObject().activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("RateUs"), 1);
    // The opener works outside the test's frames, so the file is awaited for up to 200 × 10 ms = 2
    // s. The shell creates it before printf fills it, hence the short extra sleep before reading.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(record);
    std::string opened((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(opened, "https://play.google.com/store/apps/details?id=com.quillfen.korvane_legacy");
    // The program is a process-wide setting, so later tests would otherwise still call the script.
    Engine::DesktopOpener::SetProgram("xdg-open");

    // The delay has long passed by now, so only the stored answer can keep this window closed.
    auto& later = Window();
    Dialog<Korvane::UI::RateUsUI>(later).timeDelay = 1.0f;
    Frames(1);
    EXPECT_FALSE(later.gameObject().activeSelf()); // answered once: never again
}

} // namespace
