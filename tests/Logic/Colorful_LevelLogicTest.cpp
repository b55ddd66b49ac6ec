/*
 * Checks how a newly created track segment lines up its particle streams, both on the segment and
 * on a child object. A segment of real length must turn and stretch them, and one whose ends
 * coincide must leave their length as it was.
 */
#include "Logic/Colorful_LevelLogic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/ParticleSystem.h"
#include "LevelModules/TrackSegment.h"
#include "Support/WorldFixture.h"

#include <glm/geometric.hpp>

namespace {

using Colorful_LevelLogicTest = TestSupport::WorldFixture;
using Korvane::Logic::Colorful_LevelLogic;

// A segment with a particle stream on itself and one on a child offset to the road's edge.
struct Segment {
    Korvane::LevelModules::TrackSegment* segment;
    Engine::ParticleSystem* own;
    Engine::ParticleSystem* edge;
};

Segment MakeSegment() {
    auto& root = Engine::GameObject::Create("Segment");
    auto* segment = &root.AddComponent<Korvane::LevelModules::TrackSegment>();
    auto* own = &root.AddComponent<Engine::ParticleSystem>();
    auto& child = Engine::GameObject::Create("Edge");
    // Parented before the local position is set, so the 19 units are measured from the segment.
    child.transform().SetParent(&root.transform(), false);
    child.transform().SetLocalPosition({19, 0, 0});
    auto* edge = &child.AddComponent<Engine::ParticleSystem>();
    return {segment, own, edge};
}

TEST_F(Colorful_LevelLogicTest, EveryStreamOfANewSegmentRunsAlongItAndIsAsLongAsIt) {
    const Segment s = MakeSegment();
    // The difference is {30, 0, 40}, a 3-4-5 triangle: length 50 and direction {0.6, 0, 0.8}, the
    // figures checked below.
    const MathUtils::Vector3d start{10, 2, 100}, end{40, 2, 140}; // 50 units, turned right of +z
    Colorful_LevelLogic::OnSegmentCreated(*s.segment, start, end);
    for (Engine::ParticleSystem* ps : {s.own, s.edge}) {
        EXPECT_FLOAT_EQ(ps->length, 50.0f);
        const glm::vec3 forward = ps->transform().forward();
        EXPECT_NEAR(forward.x, 0.6f, 1e-5f);
        EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
        EXPECT_NEAR(forward.z, 0.8f, 1e-5f);
        EXPECT_NEAR(ps->transform().up().y, 1.0f, 1e-5f) << "upright, so the bubbles rise";
    }
    EXPECT_EQ(s.edge->transform().localPosition(), glm::vec3(19, 0, 0)) << "the stream keeps its place";
}

// With equal ends the length is zero and there is no direction to normalise, so the call must
// change nothing.
TEST_F(Colorful_LevelLogicTest, AnEmptySegmentLeavesItsStreamsAlone) {
    const Segment s = MakeSegment();
    const float before = s.own->length;
    Colorful_LevelLogic::OnSegmentCreated(*s.segment, {3, 3, 3}, {3, 3, 3});
    EXPECT_EQ(s.own->length, before);
}

} // namespace
