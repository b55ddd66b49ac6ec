#include "Content/Registration.h"
#include "Content/Templates/ContentTemplates.h"
#include "LookFixture.h"

namespace {

// A crystal in the middle lane, a pillar in the right one and the end wall far ahead, seen from the
// race camera's height.
class ContentLookTest : public TestSupport::LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        if (IsSkipped()) return;
        Korvane::Content::RegisterContentTemplates();
        Aim({0, 7, -16}, {0, -0.15f, 1});
        name = "content";
    }
};

TEST_F(ContentLookTest, CrystalsGlowColdAndPillarsStandDarkWithAWarmWarning) {
    flow->spectrum_sum = 0.6f;
    const glm::vec3 crystalAt{0, 0, 20}, pillarAt{14, 0, 30};
    Place(Korvane::Content::kCrystalTemplate, crystalAt);
    Place(Korvane::Content::kPillarTemplate, pillarAt);
    Place(Korvane::Content::kEndWallTemplate, {0, 0, 400});
    const auto px = Render(20);

    const glm::ivec3 gem = At(px, crystalAt + glm::vec3(0, 2.6f, 0));
    EXPECT_GT(gem.g + gem.b, 360) << "the gem glows: " << gem.r << " " << gem.g << " " << gem.b;
    EXPECT_GT(gem.b, gem.r);
    // The shaft between the lower band and the chevrons, on the face towards the camera.
    const glm::ivec3 shaft = At(px, pillarAt + glm::vec3(-1.0f, 3.5f, -1.9f));
    EXPECT_LT(shaft.r + shaft.g + shaft.b, 150) << "the pillar's body is dark";
    const glm::ivec3 band = At(px, pillarAt + glm::vec3(-1.0f, 1.0f, -1.95f));
    EXPECT_GT(band.r, band.b + 60) << "its warning band is warm: " << band.r << " " << band.g << " " << band.b;
}

} // namespace
