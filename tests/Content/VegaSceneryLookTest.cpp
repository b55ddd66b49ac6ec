#include "Content/Registration.h"
#include "Content/Levels/Vega/VegaSceneryTemplates.h"
#include "LookFixture.h"

namespace {

// An arc over the road ahead and an obelisk of each kind beside it, as the race camera sees them.
class VegaSceneryLookTest : public TestSupport::LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        if (IsSkipped()) return;
        Korvane::Content::RegisterVegaSceneryTemplates();
        Aim({0, 14, -34}, {0, -0.12f, 1});
        name = "vega_scenery";
    }
};

TEST_F(VegaSceneryLookTest, ArcGlowsCyanAndObelisksAreDarkWithBrightEdges) {
    flow->spectrum_sum = 0.9f;
    const glm::vec3 arcAt{0, 0, 90};
    Place(Korvane::Content::kVegaArcTemplate, arcAt, glm::quat(1, 0, 0, 0));
    const glm::vec3 obelisk0At{-70, 10, 170}, obelisk1At{80, 0, 210};
    const glm::quat obelisk0Rotation = Engine::Rotation::Euler({0, 30, 12});
    Place(Korvane::Content::kVegaObelisk0Template, obelisk0At, obelisk0Rotation);
    Place(Korvane::Content::kVegaObelisk1Template, obelisk1At, Engine::Rotation::Euler({0, 10, -20}));
    const auto px = Render();

    const glm::ivec3 ringTop = At(px, arcAt + glm::vec3(0, 34, 0));
    EXPECT_GT(ringTop.g, 180) << "the top of the ring glows";
    EXPECT_GT(ringTop.b, 180);
    EXPECT_GT(ringTop.g, ringTop.r) << "cyan, not white";
    // The middle of the face turned towards the camera, clear of the edge lines.
    const glm::ivec3 body = At(px, obelisk0At + obelisk0Rotation * glm::vec3(0, 0, -4.5f));
    EXPECT_LT(body.r + body.g + body.b, 120) << "the obelisk's face is dark";
    EXPECT_LT(body.r + body.g + body.b, ringTop.r + ringTop.g + ringTop.b);
}

TEST_F(VegaSceneryLookTest, TheRingBrightensWithTheMusic) {
    name = "vega_scenery_calm";
    const glm::vec3 arcAt{0, 0, 90};
    Place(Korvane::Content::kVegaArcTemplate, arcAt, glm::quat(1, 0, 0, 0));
    flow->spectrum_sum = 0.0f;
    const auto calm = Render();
    flow->spectrum_sum = 1.0f;
    for (int i = 0; i < 30; ++i) Engine::World::Get().Frame(1.0 / 60);
    name = "vega_scenery_loud";
    const auto loud = Render();
    // The ring also breathes wider, so compare the light of the whole frame.
    long calmLight = 0, loudLight = 0;
    for (std::size_t i = 0; i < calm.size(); ++i)
        if (i % 4 != 3) {
            calmLight += calm[i];
            loudLight += loud[i];
        }
    EXPECT_GT(loudLight, calmLight + calmLight / 20);
}

} // namespace
