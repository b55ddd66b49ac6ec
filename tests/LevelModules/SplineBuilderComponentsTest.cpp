/*
 * Exercises the spline builders as scene components. One test finds two builder types through
 * ISplineBuilder and has each generate a track; the other aims a LookToSplinePoint at a builder's
 * point through a shifted CoordsSystem. In both, ApplyLevelSettings runs on a builder before
 * GeneratePoints, and the points are read only after that.
 */
#include "LevelModules/FreeSplineBuilder.h"
#include "LevelModules/LookToSplinePoint.h"
#include "LevelModules/OffsettedSplineBuilder.h"

#include "Content/TrackBuilderSettings.h"
#include "Engine/Core/Object.h"
#include "Support/WorldFixture.h"

#include <glm/geometric.hpp>

#include <vector>

using Korvane::LevelModules::ISplineBuilder;
using MathUtils::Vector3d;

namespace {

class SplineBuilderComponents : public TestSupport::WorldFixture {};

} // namespace

TEST_F(SplineBuilderComponents, TheSceneSeesEitherBuilderThroughTheInterface) {
    auto& freeGo = Engine::GameObject::Create("free");
    Korvane::Content::ApplyLevelSettings(freeGo.AddComponent<Korvane::LevelModules::FreeSplineBuilder>());
    auto& offsetGo = Engine::GameObject::Create("offset");
    Korvane::Content::ApplyLevelSettings(offsetGo.AddComponent<Korvane::LevelModules::OffsettedSplineBuilder>());
    Frames(1);

    const std::vector<float> envelope(3200, 0.6f);
    for (Engine::GameObject* go : {&freeGo, &offsetGo}) {
        ISplineBuilder* builder = go->GetComponent<ISplineBuilder>();
        // An assertion, because the pointer is dereferenced next; the object's name tells which
        // pass of the loop failed.
        ASSERT_NE(builder, nullptr) << go->name();
        builder->GeneratePoints(envelope);
        EXPECT_GT(builder->Points().back().z, 1000.0) << go->name();
    }
}

TEST_F(SplineBuilderComponents, LookToSplinePointAimsTheForwardAxis) {
    auto& builderGo = Engine::GameObject::Create("builder");
    auto& builder = builderGo.AddComponent<Korvane::LevelModules::FreeSplineBuilder>();
    Korvane::Content::ApplyLevelSettings(builder);
    builder.GeneratePoints(std::vector<float>(3200, 0.6f));

    CoordinatesAnchor::CoordsSystem coords(2000.0f, true, false, true);
    coords.CheckObserverPos({5000, 0, 0}); // a shifted origin: the look goes through CoordsPosToScene

    auto& looker = Engine::GameObject::Create("looker").AddComponent<Korvane::LevelModules::LookToSplinePoint>();
    looker.transform().SetPosition({3, 2, 1});
    looker.LookToPoint(builder, coords, 0.5);
    // Converted the same way as in the component: with the origin shifted, the raw GetPoint result
    // would lie in another space than the transform's position.
    const glm::vec3 target = coords.CoordsPosToScene(builder.GetPoint(0.5));
    const glm::vec3 expected = glm::normalize(target - glm::vec3(3, 2, 1));
    const glm::vec3 forward = looker.transform().forward();
    // Both vectors have unit length, so their dot product is the cosine of the angle between them
    // and 1 means aligned.
    EXPECT_NEAR(glm::dot(forward, expected), 1.0f, 1e-5f);
    EXPECT_NEAR(looker.transform().right().y, 0.0f, 1e-5f); // world up keeps the horizon level

    // Standing on the point: the rotation stays.
    const glm::quat before = looker.transform().rotation();
    // Target minus position is now zero and gives no direction to look in, hence the exact
    // comparison with the earlier rotation.
    looker.transform().SetPosition(target);
    looker.LookToPoint(builder, coords, 0.5);
    EXPECT_EQ(looker.transform().rotation(), before);
}
