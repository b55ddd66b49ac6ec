/*
 * Runs the displace effect on the default car, built from its registered template. Tests call the
 * effect, step frames and read the outcome from its getters, the car's meshes or the floats on its
 * part materials. Mesh preparation is spread over frames, so tests that need finished meshes first
 * wait for IsPrepared. Options that shape the meshes, such as detaching triangles, are set before
 * that wait.
 */
#include "Characters/SplineCar.h"
#include "Content/Content.h"
#include "Content/Themes.h"
#include "Effects/DisplaceEffect.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "MeshUtils/MeshHelper_f.h"
#include "Support/WorldFixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <set>

using Korvane::Effects::DisplaceEffect;

namespace {

class DisplaceEffectTest : public TestSupport::WorldFixture {
protected:
    Engine::GameObject* car = nullptr;
    DisplaceEffect* effect = nullptr;

    void SetUp() override {
        // The content is registered before Instantiate, which looks the car up by its template
        // key. A failed ASSERT in SetUp makes gtest skip the test body, so the tests may use
        // `effect` without checking it.
        WorldFixture::SetUp();
        Korvane::Content::RegisterAll();
        car = Engine::Templates::Instantiate(Korvane::Content::kDefaultCarTemplate);
        effect = car->GetComponent<DisplaceEffect>();
        ASSERT_NE(effect, nullptr);
    }

    std::vector<Engine::MeshRenderer*> Renderers() const {
        std::vector<Engine::MeshRenderer*> out;
        car->GetComponentsInChildren(out);
        return out;
    }
    float Param(const char* name, const char* part) const {
        // The first renderer whose object has this name answers. An unknown name records a failure
        // and gives 0, so the test runs on and its comparison is then made against 0.
        for (auto* r : Renderers())
            if (r->gameObject().name() == part) return r->material()->GetFloat(name);
        ADD_FAILURE() << part;
        return 0;
    }
};

TEST_F(DisplaceEffectTest, TheCarIsHiddenWhileItsMeshesArePreparedThenShown) {
    // One frame is enough to start the preparation but not to finish it, so the hidden state can
    // still be seen.
    Frames(1);
    for (auto* r : Renderers()) EXPECT_FALSE(r->enabled()) << r->gameObject().name();
    ASSERT_TRUE(RunUntil([&] { return effect->IsPrepared(); }, 60));
    for (auto* r : Renderers()) EXPECT_TRUE(r->enabled()) << r->gameObject().name();
    std::vector<Engine::MeshFilter*> filters;
    car->GetComponentsInChildren(filters);
    for (auto* f : filters) {
        const Engine::Mesh& m = *f->mesh;
        // The sizes are asserted first because the loop below indexes colours and tangents with
        // vertex indices.
        ASSERT_EQ(m.colors().size(), m.vertices().size()) << f->gameObject().name();
        ASSERT_EQ(m.tangents().size(), m.vertices().size());
        // Every vertex carries its triangle's centroid and a direction inside the unit sphere.
        const auto& t = m.triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const glm::vec3 centroid = (m.vertices()[t[i]] + m.vertices()[t[i + 1]] + m.vertices()[t[i + 2]]) / 3.0f;
            EXPECT_LE(glm::length(glm::vec3(m.tangents()[t[i]])), 1.0f + 1e-5f);
            // A vertex shared by several triangles can hold only one centroid, so its corners may
            // disagree. Only triangles whose three corners carry the same colour are compared with
            // their own centroid.
            if (m.colors()[t[i]] == m.colors()[t[i + 1]] && m.colors()[t[i]] == m.colors()[t[i + 2]]) {
                EXPECT_NEAR(glm::distance(glm::vec3(m.colors()[t[i]]), centroid), 0.0f, 1e-4f);
            }
        }
    }
}

TEST_F(DisplaceEffectTest, LoudMusicPushesAtOnceButEachRendererKeepsItsCap) {
    ASSERT_TRUE(RunUntil([&] { return effect->IsPrepared(); }, 60));
    effect->dispSpectrumCoeff = 1;
    effect->dispSpectrumThreshold = 1;
    // 1.5 lies 0.5 above the threshold of 1, and a coefficient of 1 leaves that at the 0.5
    // expected below. The materials receive far less, as each is held to its own cap.
    effect->UpdateSpectrum(1.5f);
    Frames(1);
    EXPECT_GE(effect->DispCoeff(), 0.5f);
    EXPECT_FLOAT_EQ(Param("_DispCoeff", "Body"), 0.01f);
    EXPECT_FLOAT_EQ(Param("_DispCoeff", "Disk"), 0.001f); // wheels barely move
}

TEST_F(DisplaceEffectTest, ABlowRisesAndDecaysAndASecondBlowRestartsIt) {
    ASSERT_TRUE(RunUntil([&] { return effect->IsPrepared(); }, 60));
    effect->Blow();
    float peak = 0;
    // The push builds up over several frames, so the highest value is collected instead of reading
    // one fixed frame.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        peak = std::max(peak, effect->DispCoeff());
    }
    EXPECT_GT(peak, 0.001f);
    Frames(400);
    EXPECT_LT(effect->DispCoeff(), peak * 0.05f);
    // Taken after the decay, so the second blow only has to rise above what is left of the first,
    // not above its peak.
    const float low = effect->DispCoeff();
    effect->Blow();
    Frames(10);
    EXPECT_GT(effect->DispCoeff(), low);
}

TEST_F(DisplaceEffectTest, DetachingIsOnlyAllowedWhereTheTemplateAllowsIt) {
    effect->canDetachTriangles = false;
    // A refused request raises no error; the getter simply stays false.
    effect->SetDetachTriangles(true);
    EXPECT_FALSE(effect->DetachTriangles());
    effect->canDetachTriangles = true;
    effect->SetDetachTriangles(true);
    EXPECT_TRUE(effect->DetachTriangles());
}

TEST_F(DisplaceEffectTest, DetachedMeshesShareNoVertexSoEveryTriangleMovesAlone) {
    effect->SetDetachTriangles(true);
    ASSERT_TRUE(RunUntil([&] { return effect->IsPrepared(); }, 60));
    std::vector<Engine::MeshFilter*> filters;
    car->GetComponentsInChildren(filters);
    for (auto* f : filters) {
        const auto& t = f->mesh->triangles();
        // A set drops repeated indices, so equal sizes mean that no index occurs twice. Two
        // triangles sharing an edge would give 4 distinct indices out of 6.
        EXPECT_EQ(std::set<int>(t.begin(), t.end()).size(), t.size()) << f->gameObject().name();
    }
}

TEST_F(DisplaceEffectTest, TheDissolveFollowsItsStateAfterTheDelay) {
    ASSERT_TRUE(RunUntil([&] { return effect->IsPrepared(); }, 60));
    effect->useDissolve = 1;
    effect->dissolveCurr = effect->dissolveMin;
    effect->SetDissolveState(true);
    effect->SetDissolveState(false, 0.5);
    // At 60 frames a second this is a third of a second, still inside the 0.5 delay, so the value
    // must stay near its minimum. The 200 frames after it leave time to climb close to the
    // maximum.
    Frames(20);
    EXPECT_LT(Param("_Dissolve", "Body"), effect->dissolveMin + 0.1f);
    Frames(200);
    EXPECT_GT(Param("_Dissolve", "Body"), effect->dissolveMax - 0.5f);
    EXPECT_FLOAT_EQ(Param("_UseDissolve", "Glass"), 1.0f);
}

} // namespace
