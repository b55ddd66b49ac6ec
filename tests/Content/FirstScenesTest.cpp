/*
 * Runs the start-up scenes through to the main scene, with and without an advertising provider,
 * and checks which scenes are left loaded and what PlayerPrefs holds. A test installs the provider
 * if it needs one, loads the first scene, steps a few frames and, when the consent scene is up,
 * presses one of its buttons by object name. The provider pointer and the scene registrations are
 * global, so the fixture registers the scenes before each test and clears the provider after it.
 */
#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Services/Advertising.h"
#include "Engine/Storage/PlayerPrefs.h"
#include "Engine/UI/Button.h"
#include "Support/PresentAds.h"
#include "Support/TempHome.h"
#include "Support/WorldFixture.h"

using namespace Korvane::Content;
using Engine::PlayerPrefs;
using Engine::SceneManager;

namespace {

class FirstScenes : public TestSupport::WorldFixture {
protected:
    TestSupport::TempHome home;
    TestSupport::PresentAds ads;

    void SetUp() override {
        WorldFixture::SetUp();
        RegisterFirstScenes();
        // One marker object is enough for a main scene here, since the tests compare scene names
        // alone.
        SceneManager::RegisterScene(kMainSceneName, [](Engine::Scene&) { Engine::GameObject::Create("MainMarker"); });
    }
    void TearDown() override {
        // SetProvider was given the address of the member `ads`, so the pointer is cleared before
        // the fixture is destroyed.
        Engine::Advertising::SetProvider(nullptr);
        WorldFixture::TearDown();
    }
    // The scenes loaded once the first scene has handed over.
    static std::vector<std::string> ScenesAfterStart() {
        SceneManager::LoadScene(kFirstSceneName);
        Frames(3);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) names.push_back(SceneManager::GetSceneAt(i)->name());
        return names;
    }
    // Presses the first live object of that name that carries a Button. Returning at once also
    // means the loop never goes on over an object list that the press may have changed.
    static void Press(const std::string& button) {
        for (const auto& go : Engine::World::Get().objects())
            if (go->name() == button && !go->destroyed())
                if (auto* b = go->GetComponent<Engine::Button>()) return b->Press();
        ADD_FAILURE() << "no button " << button;
    }
};

using Scenes = std::vector<std::string>;

TEST_F(FirstScenes, WithoutAnAdvertProviderGoStraightToTheMainScene) {
    EXPECT_EQ(ScenesAfterStart(), Scenes{kMainSceneName});
    EXPECT_FALSE(PlayerPrefs::HasKey("result_gdpr")); // nobody was asked
}

TEST_F(FirstScenes, WithAProviderTheConsentScreenComesFirstUntilAnswered) {
    Engine::Advertising::SetProvider(&ads);
    EXPECT_EQ(ScenesAfterStart(), Scenes{kConsentSceneName});
    Press("Refuse");
    Frames(3);
    EXPECT_EQ(PlayerPrefs::GetInt("result_gdpr"), 1);
    // The default of -1 tells a stored refusal (0) from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("result_gdpr_sdk", -1), 0);
    std::vector<std::string> now;
    for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) now.push_back(SceneManager::GetSceneAt(i)->name());
    EXPECT_EQ(now, Scenes{kMainSceneName});
    PlayerPrefs::Reload(); // the next start reads the stored answer
    EXPECT_EQ(ScenesAfterStart(), Scenes{kMainSceneName});
}

TEST_F(FirstScenes, AgreeingStoresBothAnswersAndClosingWithoutAnswerAsksAgainNextTime) {
    Engine::Advertising::SetProvider(&ads);
    ScenesAfterStart();
    Press("Close");
    Frames(3);
    EXPECT_EQ(PlayerPrefs::GetInt("result_gdpr"), 0);
    EXPECT_EQ(ScenesAfterStart(), Scenes{kConsentSceneName});
    Press("Agree");
    Frames(3);
    EXPECT_EQ(PlayerPrefs::GetInt("result_gdpr"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("result_gdpr_sdk"), 1);
}

} // namespace
