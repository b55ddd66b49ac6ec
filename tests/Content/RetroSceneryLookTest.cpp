#include "Content/Levels/Retro/RetroSceneryTemplates.h"
#include "LookFixture.h"

namespace {

// The synthwave scenery as the race camera sees it (under the Vega look's fog, which ends at 1500).
class RetroSceneryLookTest : public TestSupport::LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        if (IsSkipped()) return;
        Korvane::Content::RegisterRetroSceneryTemplates();
        Aim({0, 14, -34}, {0, -0.02f, 1});
        name = "retro_scenery";
    }

    // Pixels of the cyan the city's lines glow in (stars are white, the sky violet).
    static int CyanPixels(const std::vector<std::uint8_t>& px) {
        int n = 0;
        for (std::size_t i = 0; i + 3 < px.size(); i += 4) n += px[i + 1] > 100 && px[i + 1] > px[i] + 40;
        return n;
    }
};

TEST_F(RetroSceneryLookTest, TheCityFarBeyondTheScenesFogStillShowsItsLines) {
    flow->spectrum_sum = 0.5f;
    auto& city = Place(Korvane::Content::kRetroCityTemplate, {0, 0, 3000});
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* b = Engine::Templates::Instantiate(Korvane::Content::kRetroBuildingTemplates[i], &city.transform());
        b->transform().SetLocalPosition({-300.0f + 300.0f * float(i), 0, 0});
    }
    const auto px = Render(3);
    EXPECT_GT(CyanPixels(px), 40);
}

TEST_F(RetroSceneryLookTest, APalmIsADarkSilhouetteWithGlowingSpines) {
    name = "retro_palm";
    const glm::vec3 at{0, -10, 40};
    Place(Korvane::Content::kRetroPalm0Template, at);
    flow->spectrum_sum = 0.8f;
    const auto px = Render(3);
    // Low on the trunk, on its side away from the road: the dark body.
    const glm::ivec3 trunk = At(px, at + glm::vec3(1.2f, 6, 1.0f));
    EXPECT_LT(trunk.r + trunk.g + trunk.b, 90);
    int glowing = 0;
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) glowing += px[i] > 200 && px[i + 2] > 120;
    EXPECT_GT(glowing, 30) << "the magenta spines";
}

} // namespace
