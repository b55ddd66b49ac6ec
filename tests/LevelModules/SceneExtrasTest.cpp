/*
 * Runs small scene components in a live world and compares the transforms, velocities and
 * animation state they produce with values worked out by hand. Each test creates its objects, sets
 * the component's public fields and then advances whole frames, since the components do their work
 * as frames pass. The expected amounts of movement rest on 60 frames a second.
 */
#include "Effects/SpectrumRig.h"

#include "Engine/Animation/Animator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Effects/SpectrumScaleReaction.h"
#include "LevelModules/AnimatorPlayByRotation.h"
#include "LevelModules/DestroyTimer.h"
#include "LevelModules/LocalRotationMirror.h"
#include "LevelModules/SpheresGroup.h"
#include "LevelModules/TransformRotator.h"
#include "LevelModules/TransformSmoothFollow.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

using namespace Korvane::LevelModules;

class SceneExtrasTest : public EffectsTestSupport::SpectrumRig {};

constexpr const char* kSphere = "Test_PulledSphere";

TEST_F(SceneExtrasTest, SpheresStartInsideTheUnitSphereAndThePullGathersThemAtTheCentre) {
    Engine::Templates::Register(kSphere, [](Engine::GameObject& root) {
        root.AddComponent<Engine::SphereCollider>().radius = 0.1f;
        // Without gravity the group's pull is what moves a sphere in this test.
        root.AddComponent<Engine::Rigidbody>().useGravity = false;
        root.AddComponent<Korvane::Effects::SpectrumScaleReaction>();
    });
    auto& go = Engine::GameObject::Create("Spheres");
    go.transform().SetPosition({100, 20, 0});
    auto& group = go.AddComponent<SpheresGroup>();
    group.SpheresCount = 6;
    group.Force = 40.0f;
    group.sphere_prefab = {kSphere};
    group._SpectrumFlowMonoBeh = flow;
    // The spheres are made by the end of this frame, so the group's fields have to be set before
    // it.
    Frames(1);
    ASSERT_EQ(group.Spheres().size(), 6u);
    for (const auto& s : group.Spheres()) {
        EXPECT_EQ(s->transform().parent(), &go.transform());
        EXPECT_LE(glm::length(s->transform().localPosition()), 1.0f + 1e-5f);
        EXPECT_EQ(s->GetComponent<Korvane::Effects::SpectrumScaleReaction>()->SpectrumFlowMonoBeh().get(), flow);
    }
    // Out to 10 units, then the pull alone: each falls back towards the centre.
    Engine::Rigidbody& far = *group.Spheres()[0];
    // Well outside the starting sphere and on the x axis, so the pull should act along -x.
    far.transform().SetLocalPosition({10, 0, 0});
    Frames(10);
    EXPECT_LT(far.transform().localPosition().x, 9.5f);
    EXPECT_LT(far.velocity().x, 0.0f) << "moving towards the group";
    // The group carries its spheres along when it moves.
    const glm::vec3 before = far.transform().position();
    go.transform().SetPosition({2100, 20, 0});
    Frames(1);
    // The group moves 2000 units along x. The slack of 5 covers the sphere's own fall towards the
    // centre during the frame.
    EXPECT_NEAR(far.transform().position().x - before.x, 2000.0f, 5.0f);
}

TEST_F(SceneExtrasTest, TheRotatorTurnsAboutItsOwnAxisAtCoeffDegreesPerSecond) {
    auto& go = Engine::GameObject::Create("Rotator");
    go.transform().SetRotation(Engine::Rotation::Euler({90, 0, 0})); // local y now points along world -z
    auto& rotator = go.AddComponent<TransformRotator>();
    rotator.axis = {0, 1, 0};
    rotator.coeff = 30.0f;
    Frames(60);
    // The turn is multiplied on the right, which makes it a turn about the local axis: 30 degrees
    // a second over 60 frames is 30 degrees.
    const glm::quat expected = Engine::Rotation::Euler({90, 0, 0}) * Engine::Rotation::Euler({0, 30, 0});
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_NEAR(std::abs(glm::dot(go.transform().rotation(), expected)), 1.0f, 1e-4);
}

TEST_F(SceneExtrasTest, TheFollowerEasesTowardsItsTargetAndSwitchesTargetsFromItsList) {
    auto& a = Engine::GameObject::Create("A");
    auto& b = Engine::GameObject::Create("B");
    a.transform().SetPosition({60, 0, 0});
    b.transform().SetPosition({0, 0, -60});
    auto& follower = Engine::GameObject::Create("Follower").AddComponent<TransformSmoothFollow>();
    follower.lerpSpeed = 6.0f; // a tenth of the way per frame at 60 frames a second
    follower.targets = {&a, &b};
    Frames(1);
    EXPECT_EQ(follower.transform().position(), glm::vec3(0)) << "no target yet";
    follower.SetTargetFromList(0);
    Frames(1);
    // A tenth of the 60 units to A.
    EXPECT_NEAR(follower.transform().position().x, 6.0f, 1e-4);
    follower.SetTargetFromList(5);
    EXPECT_EQ(follower.target.get(), &a) << "an index outside the list changes nothing";
    follower.SetTargetFromList(1);
    Frames(1);
    // On z the follower still starts from 0, so a tenth of the way to -60 is -6. Its x is on the
    // way back from 6 and is not checked.
    EXPECT_NEAR(follower.transform().position().z, -6.0f, 1e-4);
}

TEST_F(SceneExtrasTest, TheMirrorReflectsTheTargetsUpInThePlaneOfTheMirrorsRight) {
    auto& mirror = Engine::GameObject::Create("Mirror");
    auto& target = Engine::GameObject::Create("Target");
    target.transform().SetRotation(Engine::Rotation::Euler({0, 0, 30})); // rolled: up leans towards -x
    auto& m = Engine::GameObject::Create("Mirrored").AddComponent<LocalRotationMirror>();
    m.mirror = &mirror;
    m.target = &target;
    Frames(1);
    const glm::vec3 up = target.transform().up();
    EXPECT_NEAR(glm::distance(m.transform().forward(), target.transform().forward()), 0.0f, 1e-5);
    // The roll of 30 degrees makes the target's up (-0.5, 0.866, 0), so the mirrored up should be
    // (-0.5, -0.866, 0).
    EXPECT_NEAR(glm::distance(m.transform().up(), glm::vec3(up.x, -up.y, -up.z)), 0.0f, 1e-5)
        << "-reflect(up, x axis) keeps x and flips the rest";
}

TEST_F(SceneExtrasTest, TheAnimationFollowsHowTheContainerAndTheTargetFaceEachOther) {
    auto& container = Engine::GameObject::Create("Container");
    container.transform().SetRotation(Engine::Rotation::Euler({0, 90, 0})); // world +x is its forward
    auto& target = Engine::GameObject::Create("Target");
    auto& animated = Engine::GameObject::Create("Animated");
    auto clip = std::make_shared<Engine::AnimationClip>();
    // The curve rises from 0 to 1 over one second, so the object's height shows directly how far
    // into the clip the player has set it.
    clip->bindings.push_back({"", Engine::AnimatedProperty::LocalPositionY, Engine::AnimationCurve::Linear(0, 0, 1, 1)});
    auto& animator = animated.AddComponent<Engine::Animator>();
    animator.AddState("Idle", clip);
    // With two states the hash check below can tell that the player chose the one it was given by
    // name.
    animator.AddState("Open", clip);
    auto& player = animated.AddComponent<AnimatorPlayByRotation>();
    player.container = &container;
    player.target = &target;
    player.anim = &animator;
    player.stateName = "Open";
    player.cv = {1, 0, 0};
    player.targVec = {0, 0, 1};
    player.coeff = 0.25f;
    struct Case { float targetYaw; float coeff; float shown; };
    // The rows fit 0.5 + coeff * c held within 0 and 1, where c is 1 at yaw 0, 0 at yaw 90 and -1
    // at yaw 180. A coeff of 0.25 gives 0.75, 0.5 and 0.25; a coeff of 2 would give 2.5 and -1.5
    // and ends at the limits 1 and 0.
    for (const Case c : {Case{0, 0.25f, 0.75f}, Case{180, 0.25f, 0.25f}, Case{90, 0.25f, 0.5f}, Case{0, 2.0f, 1.0f}, Case{180, 2.0f, 0.0f}}) {
        target.transform().SetRotation(Engine::Rotation::Euler({0, c.targetYaw, 0}));
        player.coeff = c.coeff;
        Frames(1);
        EXPECT_EQ(animator.currentStateHash(), Engine::Animator::StringToHash("Open"));
        EXPECT_NEAR(animated.transform().localPosition().y, c.shown, 1e-5) << c.targetYaw << " " << c.coeff;
    }
}

TEST_F(SceneExtrasTest, TheTimerRemovesItsObjectItsLifetimeAfterItStarts) {
    Frames(30); // the clock is not at zero when the object appears
    auto& go = Engine::GameObject::Create("Burst");
    Engine::Ref<Engine::GameObject> ref = &go;
    go.AddComponent<DestroyTimer>().lifetime = 0.5f;
    // Half a second is 30 frames, and the object outlasts them; the two frames further down carry
    // it past its lifetime.
    Frames(30);
    EXPECT_TRUE(ref) << "still there just before half a second";
    Frames(2);
    EXPECT_FALSE(ref);
}

} // namespace
