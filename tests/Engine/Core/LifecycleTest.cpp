/*
 * Checks the order and timing of component hooks, and how activation, destruction, parenting and
 * failing hooks affect them. A Recorder appends each hook it receives to the shared list calls,
 * which a test compares with the expected sequence after stepping the world with Frames. Ref
 * handles show whether an object still exists, since they turn false once it is destroyed.
 */
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Support/LogCapture.h"
#include "Support/WorldFixture.h"

#include <stdexcept>

#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> calls;

struct Recorder : Component {
    std::string tag = "r";
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

class Lifecycle : public TestSupport::WorldFixture {
protected:
    void SetUp() override {
        // The world is set up first, then the list is emptied, so each test starts with no entries
        // from an earlier one.
        WorldFixture::SetUp();
        calls.clear();
    }
};

} // namespace

TEST_F(Lifecycle, HooksRunInFrameOrder) {
    auto& go = GameObject::Create("a");
    go.AddComponent<Recorder>();
    Frames(2);
    std::vector<std::string> expected{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                      "r.Update", "r.LateUpdate"};
    EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, TemplateValuesAreSetBeforeAwake) {
    std::string seenInAwake;
    struct Probe : Component {
        std::string value;
        std::string* out = nullptr;
        void Awake() override { *out = value; }
    };
    // The fields are set after AddComponent returns, so Awake has to be held back until this
    // function is done. Run earlier, it would write through a null out.
    Templates::Register("probe", [&](GameObject& root) {
        auto& p = root.AddComponent<Probe>();
        p.value = "template value";
        p.out = &seenInAwake;
    });
    GameObject* go = Instantiate("probe");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(seenInAwake, "template value");
    EXPECT_EQ(Instantiate("no such template"), nullptr);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThem) {
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c");
    child.transform().SetParent(&parent.transform());
    // Awake and OnEnable run inside AddComponent, before the tag changes, so they are logged as
    // "r"; the clear below drops them.
    child.AddComponent<Recorder>().tag = "c";
    calls.clear();
    parent.SetActive(false);
    // The child's own flag stays set; only the parent's state switches it off, which is why
    // reactivating the parent is enough to bring it back.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    std::vector<std::string> expected{"c.OnDisable", "c.OnEnable"};
    EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, AwakeWaitsUntilTheObjectIsFirstActive) {
    auto& go = GameObject::Create("a");
    go.SetActive(false);
    go.AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    go.SetActive(true);
    std::vector<std::string> expected{"r.Awake", "r.OnEnable"};
    EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, DestroyIsDelayedToTheEndOfTheFrameAndTakesChildren) {
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c");
    child.transform().SetParent(&parent.transform());
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> recorder(child.AddComponent<Recorder>());
    Destroy(parent);
    // Destroy only marks the object, so references hold until the frame ends.
    EXPECT_TRUE(parentRef);
    Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(calls.back(), "r.OnDestroy");
    EXPECT_EQ(World::Get().objects().size(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameTime) {
    auto& go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go, 0.5);
    Frames(20, 0.02); // 0.4 s
    EXPECT_TRUE(ref);
    // Six more frames bring the total to 0.52 s, past the 0.5 s delay.
    Frames(6, 0.02);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, TransformHierarchyComposesAndKeepsWorldPoseOnReparent) {
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition({0, 0, 1});
    // A quarter turn about y takes the child's offset (0, 0, 1) to (1, 0, 0); adding the parent's
    // (10, 0, 0) gives x = 11.
    glm::vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // With true the world position survives leaving the parent, so x stays 11 and the child
    // becomes a second root of the scene.
    child.transform().SetParent(nullptr, true);
    p = child.transform().position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_EQ(child.transform().parent(), nullptr);
    EXPECT_EQ(child.scene()->GetRootGameObjects().size(), 2u);
}

namespace {
struct Failing : Component {
    int updates = 0;
    bool failOnlyOnce = false;
    void Update() override {
        ++updates;
        if (!failOnlyOnce || updates == 1) throw std::runtime_error("broken");
    }
};
} // namespace

TEST_F(Lifecycle, AHookThatFailsEveryFrameIsSwitchedOffWhileAnOccasionalFailureIsNot) {
    TestSupport::LogCapture log;
    auto& always = GameObject::Create("always").AddComponent<Failing>();
    auto& once = GameObject::Create("once").AddComponent<Failing>();
    once.failOnlyOnce = true;
    Frames(200);
    EXPECT_FALSE(always.enabled());
    // The hook is switched off after 120 failing frames, so 200 frames go well past the limit. The
    // other component fails just once and keeps running through all 200.
    EXPECT_EQ(always.updates, 120);
    EXPECT_TRUE(once.enabled());
    EXPECT_EQ(once.updates, 200);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "switched off"), 1);
}
