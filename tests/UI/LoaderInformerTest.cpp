/*
 * Tests the message overlay from outside: the fixture puts it together by hand, one test reads
 * back the log file it writes, and two show a message and close it, by the button or by a call.
 * Showing is checked at once, while hiding is checked a few frames after closing.
 */
#include "UI/LoaderInformer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/SafeFile.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Support/LogCapture.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

namespace {

class LoaderInformerTest : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;
    LoaderInformer* informer = nullptr;
    Engine::Button* close = nullptr;

    void SetUp() override {
        WorldFixture::SetUp();
        auto& go = Engine::GameObject::Create("Overlay");
        // Kept inactive while its fields are filled in and switched on last, so that the overlay
        // does not run with its text, indicator or button still null.
        go.SetActive(false);
        go.AddComponent<Engine::Canvas>();
        informer = &go.AddComponent<LoaderInformer>();
        informer->Text = &Engine::GameObject::Create("Text").AddComponent<Engine::Text>();
        informer->LoadingIndicator = &Engine::GameObject::Create("Indicator").AddComponent<Engine::Image>();
        close = &Engine::GameObject::Create("Close").AddComponent<Engine::Button>();
        informer->closeBtn = close;
        go.SetActive(true);
    }
};

TEST_F(LoaderInformerTest, WritesEveryLogMessageIntoLogTxtInTheCacheFolder) {
    TestSupport::LogCapture quiet;
    Engine::Log::Error("the first message");
    Engine::Log::Info("a second one");
    const std::string text = Engine::SafeFile::ReadAll(home.path() / "cache" / "log.txt");
    EXPECT_NE(text.find("error: the first message\n===================\n"), std::string::npos) << text;
    EXPECT_NE(text.find("info: a second one\n===================\n"), std::string::npos) << text;
}

TEST_F(LoaderInformerTest, ShowsWhileATaskRunsAndHidesAtTheTickAfterClose) {
    EXPECT_FALSE(informer->IsShown());
    int updates = 0;
    informer->Show("Working", true, [&] { ++updates; });
    EXPECT_TRUE(informer->IsShown());
    EXPECT_EQ(informer->Text->text, "Working");
    Frames(30); // half a second: about ten indicator steps
    // Ten steps in half a second is one every 0.05 s, or three frames; the range leaves room for
    // where the first and last steps fall.
    EXPECT_GE(updates, 8);
    EXPECT_LE(updates, 11);
    close->Press();
    Frames(5);
    EXPECT_FALSE(informer->IsShown());
    // Counted once the overlay is hidden: ten more frames would add about three calls if the
    // callback still ran.
    const int after = updates;
    Frames(10);
    EXPECT_EQ(updates, after);
}

TEST_F(LoaderInformerTest, AMessageWithoutIndicatorStaysUntilClosed) {
    informer->Show("Signed out of saved games", false);
    EXPECT_FALSE(informer->LoadingIndicator->gameObject().activeSelf());
    Frames(120);
    EXPECT_TRUE(informer->IsShown());
    informer->Close();
    Frames(5);
    EXPECT_FALSE(informer->IsShown());
}

} // namespace
