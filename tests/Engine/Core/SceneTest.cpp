/*
 * Checks loading, unloading and switching scenes, and which scene owns an object. The fixture
 * registers two scenes as functions that build their objects and loads Main, so each test starts
 * with Main active. Asynchronous requests return at once and take effect during later frames, so
 * tests call Frames before checking the outcome.
 */
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Support/WorldFixture.h"

using namespace Engine;

namespace {

struct Marker : Component {};

class Scenes : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SceneManager::RegisterScene("Main", [](Scene&) { GameObject::Create("main root"); });
        SceneManager::RegisterScene("Level", [](Scene&) {
            auto& root = GameObject::Create("level root");
            root.AddComponent<Marker>();
            // Parented to the root, so that the scene has two objects but a single root object.
            GameObject::Create("child").transform().SetParent(&root.transform());
        });
        SceneManager::LoadScene("Main");
    }
};

} // namespace

TEST_F(Scenes, AdditiveLoadNotifiesOnALaterFrameWithTheScenesRoots) {
    std::vector<std::string> loaded;
    std::int64_t loadedFrame = -1;
    auto token = SceneManager::sceneLoaded().Subscribe([&](Scene& s, LoadSceneMode mode) {
        loaded.push_back(s.name());
        loadedFrame = Time::frameCount();
        EXPECT_EQ(mode, LoadSceneMode::Additive);
        EXPECT_TRUE(s.isLoaded());
        ASSERT_EQ(s.GetRootGameObjects().size(), 1u);
        EXPECT_NE(s.GetRootGameObjects()[0]->GetComponent<Marker>(), nullptr);
    });
    Frames(1);
    const std::int64_t requested = Time::frameCount();
    ASSERT_TRUE(SceneManager::LoadSceneAsync("Level"));
    // The scene can be found by name as soon as it is requested, but counts as loaded only later.
    EXPECT_FALSE(SceneManager::GetSceneByName("Level")->isLoaded());
    Frames(3);
    SceneManager::sceneLoaded().Unsubscribe(token);
    EXPECT_EQ(loaded, std::vector<std::string>{"Level"});
    EXPECT_GT(loadedFrame, requested);
    EXPECT_EQ(SceneManager::sceneCount(), 2u);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
}

TEST_F(Scenes, UnloadDestroysTheScenesObjectsAndNotifiesLater) {
    SceneManager::LoadSceneAsync("Level");
    Frames(2);
    Ref<Marker> marker(FindObjectOfType<Marker>());
    ASSERT_TRUE(marker);
    int unloaded = 0;
    SceneManager::sceneUnloaded().Subscribe([&](Scene& s) {
        EXPECT_EQ(s.name(), "Level");
        ++unloaded;
    });
    ASSERT_TRUE(SceneManager::UnloadSceneAsync("Level"));
    // The request alone destroys nothing; the marker goes during the frames that follow.
    EXPECT_TRUE(marker);
    Frames(2);
    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(marker);
    EXPECT_EQ(SceneManager::GetSceneByName("Level"), nullptr);
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Level"));
}

TEST_F(Scenes, ObjectsLandInTheActiveSceneAndCanMoveToAnother) {
    SceneManager::LoadSceneAsync("Level");
    Frames(2);
    Scene* level = SceneManager::GetSceneByName("Level");
    Scene* main = SceneManager::GetSceneByName("Main");
    ASSERT_TRUE(SceneManager::SetActiveScene(*level));
    auto& go = GameObject::Create("survivor");
    EXPECT_EQ(go.scene(), level);
    Ref<GameObject> ref(go);
    // Moved out before its scene is unloaded, the object survives.
    ASSERT_TRUE(SceneManager::MoveGameObjectToScene(go, *main));
    EXPECT_EQ(go.scene(), main);
    SceneManager::UnloadSceneAsync("Level");
    Frames(2);
    EXPECT_TRUE(ref);
    // Level was the active scene, so unloading it makes Main active again.
    EXPECT_EQ(SceneManager::GetActiveScene(), main);
}

TEST_F(Scenes, UnknownSceneNamesFailClearly) {
    EXPECT_FALSE(SceneManager::LoadSceneAsync("Nope"));
    EXPECT_EQ(SceneManager::LoadScene("Nope"), nullptr);
}
