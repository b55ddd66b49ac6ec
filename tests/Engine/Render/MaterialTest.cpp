/*
 * Checks who sees a change to a material. Renderers can hold one material together, and a write
 * through sharedMaterial() then reaches them all; asking a renderer for material() gives it a copy
 * of its own, which it keeps from then on. The last test leaves renderers aside and checks how a
 * material stores its parameters by name and what a copy of it shares.
 */
#include "Support/WorldFixture.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Shader.h"

namespace {

using MaterialTest = TestSupport::WorldFixture;

// Each call builds a new material, so the tests can compare against known starting values: colour
// (0, 1, 1, 1) and a pulse of 0.25.
std::shared_ptr<Engine::Material> Glow() {
    auto m = std::make_shared<Engine::Material>(std::make_shared<Engine::Shader>("glow", ""));
    m->SetColor("_Color", {0, 1, 1, 1});
    m->SetFloat("_Pulse", 0.25f);
    return m;
}

TEST_F(MaterialTest, AnOwnInstanceDoesNotChangeTheSharedMaterial) {
    auto shared = Glow();
    auto& a = Engine::GameObject::Create("a").AddComponent<Engine::MeshRenderer>();
    auto& b = Engine::GameObject::Create("b").AddComponent<Engine::MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // This plain pointer refers to the copy that the renderer itself now holds.
    Engine::Material* own = a.material();
    ASSERT_NE(own, shared.get());
    own->SetColor("_Color", {1, 0, 1, 1});
    own->SetFloat("_Pulse", 0.75f);

    EXPECT_EQ(shared->GetColor("_Color"), glm::vec4(0, 1, 1, 1));
    EXPECT_FLOAT_EQ(shared->GetFloat("_Pulse"), 0.25f);
    EXPECT_EQ(b.sharedMaterial(), shared) << "the other renderer still draws the shared material";
    EXPECT_EQ(a.sharedMaterial().get(), own) << "after asking for its own, a renderer's shared material is that copy";
    EXPECT_EQ(a.material(), own) << "the copy is made once";
    EXPECT_NE(own->id(), shared->id());
}

TEST_F(MaterialTest, WritesToTheSharedMaterialReachEveryRendererWithoutAnInstance) {
    auto shared = Glow();
    auto& a = Engine::GameObject::Create("a").AddComponent<Engine::MeshRenderer>();
    auto& b = Engine::GameObject::Create("b").AddComponent<Engine::MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // No copy is made on this path, so the write lands in the object that b holds too.
    a.sharedMaterial()->SetFloat("_Pulse", 1.0f);
    EXPECT_FLOAT_EQ(b.sharedMaterial()->GetFloat("_Pulse"), 1.0f);
    EXPECT_FALSE(a.hasOwnMaterial());
}

TEST(MaterialParams, ArraysAndTexturesAreKeptByName) {
    Engine::Material m(std::make_shared<Engine::Shader>("s", ""));
    std::vector<float> spectrum(512);
    // Each element equals its index, so reading 300 at index 300 shows that nothing was shifted or
    // cut off.
    for (int i = 0; i < 512; ++i) spectrum[i] = static_cast<float>(i);
    const std::uint64_t before = m.parameters().version();
    m.SetFloatArray("_Spectrum_512", spectrum);
    EXPECT_GT(m.parameters().version(), before);
    ASSERT_EQ(m.GetFloatArray("_Spectrum_512").size(), 512u);
    EXPECT_FLOAT_EQ(m.GetFloatArray("_Spectrum_512")[300], 300.0f);
    EXPECT_FALSE(m.HasProperty("_MainTex"));
    // A name that was never set reads as zero and does not fail.
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
    // A copy owns its arrays.
    Engine::Material copy(m);
    // The copy gets -1 at index 300, while the original must go on answering 300.
    spectrum[300] = -1;
    copy.SetFloatArray("_Spectrum_512", spectrum);
    EXPECT_FLOAT_EQ(m.GetFloatArray("_Spectrum_512")[300], 300.0f);
}

} // namespace
