/*
 * Places box, sphere and capsule colliders in a fresh world and checks which of them the capsule
 * and box overlap queries report, and in what order. No frame is run between a change and the
 * query after it, so the queries themselves must pick up moved, rescaled, disabled or destroyed
 * colliders. Most checks compare object names; the last test compares collider pointers, because
 * two colliders there share one object.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/WorldFixture.h"

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

using namespace Engine;

namespace {

class OverlapQuery : public TestSupport::WorldFixture {
protected:
    // Layer and position are set before the collider is added. The returned reference lets a test
    // change the shape afterwards, and the next query has to see that too.
    template <class C>
    static C& Make(const std::string& name, glm::vec3 position, int layer = 0) {
        GameObject& go = GameObject::Create(name);
        go.SetLayer(layer);
        go.transform().SetPosition(position);
        return go.AddComponent<C>();
    }

    // Keeps the order of the hits, so comparing the lists also checks the order of the results.
    static std::vector<std::string> Names(const std::vector<Collider*>& hits) {
        std::vector<std::string> out;
        for (Collider* c : hits) out.push_back(c->gameObject().name());
        return out;
    }

    static std::vector<std::string> Capsule(glm::vec3 a, glm::vec3 b, float r, std::uint32_t mask = Physics::AllLayers,
                                            QueryTriggerInteraction t = QueryTriggerInteraction::Collide) {
        return Names(Physics::OverlapCapsule(a, b, r, mask, t));
    }
    using Hits = std::vector<std::string>;
};

TEST_F(OverlapQuery, CapsuleSeesEachShapeUpToItsSurface) {
    Make<BoxCollider>("box", {0, 0, 0});                       // spans ±0.5
    Make<SphereCollider>("sphere", {0, 0, 10}).radius = 1.0f;   // spans 9..11 on z
    auto& cap = Make<CapsuleCollider>("capsule", {0, 0, 20});  // along y, radius 0.5, tips at y ±1
    cap.radius = 0.5f;
    cap.height = 2.0f;

    struct Case {
        glm::vec3 a, b;
        float r;
        Hits expected;
    };
    // With equal end points at y 3, radius 2.6 reaches down to 0.4, inside the box's top at 0.5,
    // while 2.4 stops at 0.6.
    const std::vector<Case> cases = {
        {{-5, 0.55f, 0}, {5, 0.55f, 0}, 0.1f, {"box"}},     // reaches 0.05 into the box's top
        {{-5, 0.65f, 0}, {5, 0.65f, 0}, 0.1f, {}},          // 0.05 above it
        {{-5, 0, 11.05f}, {5, 0, 11.05f}, 0.1f, {"sphere"}},
        {{-5, 0, 11.2f}, {5, 0, 11.2f}, 0.1f, {}},
        {{-5, 1.05f, 20}, {5, 1.05f, 20}, 0.1f, {"capsule"}}, // grazes the upper cap
        {{-5, 0, 20.65f}, {5, 0, 20.65f}, 0.1f, {}},
        {{0, 0, -1}, {0, 0, 25}, 0.1f, {"box", "sphere", "capsule"}},
        {{0, 3, 0}, {0, 3, 0}, 2.6f, {"box"}},               // both points equal: a sphere
        {{0, 3, 0}, {0, 3, 0}, 2.4f, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Capsule(cases[i].a, cases[i].b, cases[i].r), cases[i].expected) << "case " << i;
}

// The capsule passes through all three boxes, so whatever is missing from a result was removed by
// the mask or the trigger setting. A mask of 0 matches no layer.
TEST_F(OverlapQuery, LayersAndTriggersFilterTheResults) {
    Make<BoxCollider>("onLayer3", {0, 0, 0}, 3);
    Make<BoxCollider>("trigger", {0, 0, 2}, 3).isTrigger = true;
    Make<BoxCollider>("onLayer0", {0, 0, 4}, 0);
    const glm::vec3 a{0, 0, -1}, b{0, 0, 5};
    EXPECT_EQ(Capsule(a, b, 0.1f), (Hits{"onLayer3", "trigger", "onLayer0"}));
    EXPECT_EQ(Capsule(a, b, 0.1f, Physics::LayerBit(3)), (Hits{"onLayer3", "trigger"}));
    EXPECT_EQ(Capsule(a, b, 0.1f, Physics::LayerBit(3), QueryTriggerInteraction::Ignore), (Hits{"onLayer3"}));
    EXPECT_EQ(Capsule(a, b, 0.1f, Physics::LayerBit(1) | Physics::LayerBit(2)), Hits{});
    EXPECT_EQ(Capsule(a, b, 0.1f, 0), Hits{});
}

// The places along z differ from the order of creation, and the query runs from both ends. Results
// sorted by distance or by position would fail at least one of the two checks.
TEST_F(OverlapQuery, ResultsComeInCreationOrderWhateverThePlace) {
    Make<SphereCollider>("first", {0, 0, 8});
    Make<SphereCollider>("second", {0, 0, 0});
    Make<SphereCollider>("third", {0, 0, 4});
    auto& fourth = Make<BoxCollider>("fourth", {0, 0, -4});
    fourth.SetEnabled(false);
    fourth.SetEnabled(true); // re-enabling keeps its place
    EXPECT_EQ(Capsule({0, 0, 10}, {0, 0, -10}, 0.2f), (Hits{"first", "second", "third", "fourth"}));
    EXPECT_EQ(Capsule({0, 0, -10}, {0, 0, 10}, 0.2f), (Hits{"first", "second", "third", "fourth"}));
}

// Follows one collider through changes to its own transform and shape, and another through changes
// to its parent. Each step checks that the old place is empty or the new one is filled.
TEST_F(OverlapQuery, CollidersFollowTheirTransformsScaleAndActivity) {
    auto& box = Make<BoxCollider>("box", {0, 0, 0});
    GameObject& parent = GameObject::Create("parent");
    auto& child = Make<SphereCollider>("child", {0, 0, 0});
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition({0, 0, 5});

    // Equal end points turn the capsule into a small sphere, used here as a probe at one point.
    auto at = [&](glm::vec3 p, float r = 0.2f) { return Capsule(p, p, r); };
    EXPECT_EQ(at({0, 0, 0}), Hits{"box"});
    box.transform().SetPosition({3, 0, 0});
    EXPECT_EQ(at({0, 0, 0}), Hits{});
    EXPECT_EQ(at({3, 0, 0}), Hits{"box"});
    box.transform().SetLocalScale({4, 1, 1}); // now spans x 1..5
    EXPECT_EQ(at({1.1f, 0, 0}), Hits{"box"});
    box.center = {0.5f, 0, 0};                 // moves by 0.5 × scale 4 = 2: spans 3..7
    // The probe covers x 0.9 to 1.3, which touched the box at 1..5 but not at 3..7.
    EXPECT_EQ(at({1.1f, 0, 0}), Hits{});
    EXPECT_EQ(at({6.9f, 0, 0}), Hits{"box"});

    EXPECT_EQ(at({0, 0, 5}), Hits{"child"});
    // The child keeps its local z of 5, so moving the parent up by 10 puts it at (0, 10, 5).
    parent.transform().SetPosition({0, 10, 0});
    EXPECT_EQ(at({0, 0, 5}), Hits{});
    EXPECT_EQ(at({0, 10, 5}), Hits{"child"});
    // The child itself is not touched: a parent's activity alone takes its collider out of the
    // queries and brings it back.
    parent.SetActive(false);
    EXPECT_EQ(at({0, 10, 5}), Hits{});
    parent.SetActive(true);
    EXPECT_EQ(at({0, 10, 5}), Hits{"child"});
    // Destroying the parent takes the child and its collider along, with effect on the very next
    // query.
    DestroyImmediate(parent);
    EXPECT_EQ(at({0, 10, 5}), Hits{});
}

// The box reaches 3 along its long axis and 0.5 along the others, so the spheres 2.5 away are hit
// only along the long axis. A quarter turn about y swings that axis from x to z and swaps the
// sphere that is found.
TEST_F(OverlapQuery, OrientedBoxTurnsWithItsRotation) {
    Make<SphereCollider>("ahead", {0, 0, 2.5f}).radius = 0.2f;
    Make<SphereCollider>("aside", {2.5f, 0, 0}).radius = 0.2f;
    const glm::vec3 half{3, 0.5f, 0.5f}; // long along its own x
    // The glm constructor takes w first, so this is the identity rotation.
    const glm::quat none(1, 0, 0, 0);
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, half, none)), Hits{"aside"});
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, half, quarter)), Hits{"ahead"});
    EXPECT_EQ(Names(Physics::OverlapBox({0, 0, 0}, half, quarter, Physics::LayerBit(1))), Hits{});
}

// One object may carry several colliders, and each is a hit of its own, in the order they were
// added. Gaining or losing a Rigidbody must not drop, double or reorder them.
TEST_F(OverlapQuery, EveryColliderOfAnObjectIsReportedAlsoOnABody) {
    GameObject& go = GameObject::Create("two");
    auto& near = go.AddComponent<SphereCollider>();
    auto& far = go.AddComponent<BoxCollider>();
    // Moves the box to z 2.5..3.5, clear of the sphere, so that a probe at z 3 finds the box
    // alone.
    far.center = {0, 0, 3};
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, -1}, {0, 0, 4}, 0.1f), (std::vector<Collider*>{&near, &far}));

    auto& body = go.AddComponent<Rigidbody>();
    body.isKinematic = true;
    // The sphere was added before the body, so the link has to be made when the body arrives.
    EXPECT_EQ(near.attachedRigidbody(), &body);
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, -1}, {0, 0, 4}, 0.1f), (std::vector<Collider*>{&near, &far}));
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, 3}, {0, 0, 3}, 0.1f), std::vector<Collider*>{&far});
    // Only the body goes. Its colliders stay in the world, still shifted by their own centres, and
    // no longer refer to it.
    World::Get().DestroyImmediate(body);
    EXPECT_EQ(near.attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, 3}, {0, 0, 3}, 0.1f), std::vector<Collider*>{&far});
}

} // namespace
