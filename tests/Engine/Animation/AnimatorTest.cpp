/*
 * Checks how an animator turns play time into a pose. States pair a clip with a speed, Play
 * selects one by the hash of its name at a normalised time, and the next frame writes the bound
 * properties to the objects found by path below the animator. Tests that need an exact pose use
 * speed 0, so the clock stays where Play put it.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"
#include "Support/WorldFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationCurve;

class AnimatorTest : public TestSupport::WorldFixture {
protected:
    // A two-second clip raising the child "Arm/Hand" from y 0 to 4 and turning the root about y to 90°.
    static std::shared_ptr<Engine::AnimationClip> Raise(bool loop = false) {
        // A new clip for each call, so a looping and a non-looping state can stand side by side.
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->length = 2.0f;
        clip->loop = loop;
        // The path runs from the animator's object down through child names; the empty path of the
        // next binding means the object itself. Curve times are in seconds, so y 4 is reached at 2
        // s.
        clip->bindings.push_back({"Arm/Hand", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 2, 4)});
        clip->bindings.push_back({"", AnimatedProperty::LocalEulerY, AnimationCurve::Linear(0, 0, 2, 90)});
        return clip;
    }
    Engine::GameObject& Rig() {
        auto& root = Engine::GameObject::Create("Root");
        auto& arm = Engine::GameObject::Create("Arm");
        auto& hand = Engine::GameObject::Create("Hand");
        arm.transform().SetParent(&root.transform(), false);
        hand.transform().SetParent(&arm.transform(), false);
        // x and z are not zero, so a write to an axis without a binding would show.
        hand.transform().SetLocalPosition({7, 0, 3});
        hand_ = &hand.transform();
        return root;
    }
    Engine::Transform* hand_ = nullptr;
};

TEST_F(AnimatorTest, APlayedNormalisedTimeShowsThatFrameOfTheClipAndOnlyTheBoundAxesMove) {
    auto& root = Rig();
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.AddState("Raise", Raise(), 0.0f);
    struct Case { float normalizedTime; float handY; float yaw; };
    // A normalised time of 0.25 is 0.5 s into the two seconds: y is 4 × 0.25 = 1 and the yaw 90 ×
    // 0.25 = 22.5. As the clip does not loop, 1.5 holds the last pose and -3 the first.
    for (const Case c : {Case{0.25f, 1.0f, 22.5f}, Case{1.0f, 4.0f, 90.0f}, Case{1.5f, 4.0f, 90.0f}, Case{-3.0f, 0.0f, 0.0f}}) {
        animator.Play(Engine::Animator::StringToHash("Raise"), 0, c.normalizedTime);
        Frames(1);
        EXPECT_NEAR(hand_->localPosition().y, c.handY, 1e-5) << c.normalizedTime;
        EXPECT_EQ(hand_->localPosition().x, 7.0f) << "unbound axes keep their value";
        EXPECT_EQ(hand_->localPosition().z, 3.0f);
        const glm::quat expected = Engine::Rotation::Euler({0, c.yaw, 0});
        EXPECT_NEAR(std::abs(glm::dot(root.transform().localRotation(), expected)), 1.0f, 1e-5) << c.normalizedTime;
    }
}

TEST_F(AnimatorTest, TimeRunsAtTheStatesSpeedAndALoopingClipWraps) {
    auto& root = Rig();
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.AddState("Once", Raise(false), 1.0f);
    animator.AddState("Loop", Raise(true), 2.0f);
    EXPECT_EQ(animator.currentStateHash(), Engine::Animator::StringToHash("Once")) << "the first state plays by default";
    Frames(60); // one second of a two-second clip, the pose lagging one frame behind the clock
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-4);
    // Three seconds in total, one past the end of the clip.
    Frames(120);
    EXPECT_NEAR(hand_->localPosition().y, 4.0f, 1e-5) << "a clip that does not loop holds its last pose";

    animator.Play(Engine::Animator::StringToHash("Loop"));
    EXPECT_EQ(animator.normalizedTime(), 0.0f) << "a new state starts at its beginning";
    animator.Play(Engine::Animator::StringToHash("Loop"), 0, 1.25f);
    // The frame shows the pose for the time given to Play before the clock moves on, so y is 4 ×
    // 0.25 = 1 although this state runs at double speed.
    Frames(1);
    EXPECT_NEAR(hand_->localPosition().y, 1.0f, 1e-5) << "1.25 wraps to a quarter";

    animator.Play(Engine::Animator::StringToHash("Missing"), 0, 0.9f);
    EXPECT_EQ(animator.currentStateHash(), Engine::Animator::StringToHash("Loop")) << "an unknown state changes nothing";
}

TEST_F(AnimatorTest, ABindingToAMissingChildIsSkipped) {
    auto& root = Engine::GameObject::Create("Lonely");
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.AddState("Raise", Raise(), 0.0f);
    animator.Play(Engine::Animator::StringToHash("Raise"), 0, 1.0f);
    Frames(1);
    // The root has no children, so "Arm/Hand" finds nothing, yet the other binding of the same
    // clip must still turn the root to 90 degrees.
    EXPECT_NEAR(std::abs(glm::dot(root.transform().localRotation(), Engine::Rotation::Euler({0, 90, 0}))), 1.0f, 1e-5);
}

} // namespace
