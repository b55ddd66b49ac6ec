/*
 * Checks the ground heights GetHei returns from two generators: a default one working from noise
 * alone and a path-corrected one that also follows a track. Sampling at lattice points, where the
 * noise is zero, leaves heights that can be worked out by hand, while one test compares against a
 * separately configured FastNoiseF. The path tests generate a track first, hand it to the
 * generator through SetTetraGrid_module, and then look up control points by whole units of depth.
 */
#include "Support/WorldFixture.h"

#include "Engine/Core/GameObject.h"
#include "LevelModules/OffsettedSplineBuilder.h"
#include "LevelModules/TetraChunkDefaultGenerator.h"
#include "LevelModules/TetraChunkPathCorrectedGenerator.h"
#include "MathUtils/FastNoiseF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Korvane::LevelModules::OffsettedSplineBuilder;
using Korvane::LevelModules::TetraChunkDefaultGenerator;
using Korvane::LevelModules::TetraChunkPathCorrectedGenerator;

class TetraChunkGeneratorTest : public TestSupport::WorldFixture {
protected:
    // At frequency 1 every integer point is a lattice corner of both octaves: the noise there is 0.
    template <class G>
    G& Generator(float amplitude, float minHeight, float frequency = 1.0f) {
        auto& go = Engine::GameObject::Create("Generator");
        // The object stays inactive while the fields are filled, because a component that woke on
        // being added would start from its defaults.
        go.SetActive(false);
        G& g = go.AddComponent<G>();
        g.amplitude = amplitude;
        g.minHeight = minHeight;
        g.frequency = frequency;
        go.SetActive(true); // wakes with these values
        return g;
    }
};

// x and z are the spike's centroid, xx and zz the corner whose height is asked for.
struct HeightCase {
    const char* name;
    float amplitude, minHeight, x, z, xx, zz, expected;
};

class DefaultHeightTest : public TetraChunkGeneratorTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(DefaultHeightTest, IsTheAmplitudeTimesBothNoisesPlusOneFlattenedBelowTheMinimum) {
    const HeightCase& c = GetParam();
    auto& g = Generator<TetraChunkDefaultGenerator>(c.amplitude, c.minHeight);
    EXPECT_FLOAT_EQ(g.GetHei(c.x, c.z, c.xx, c.zz), c.expected);
}

// With zero noise the raw height equals the amplitude. Below the minimum, the expected values are
// the minimum plus a tenth of the raw height: 5 + 0.3 = 5.3, and 0 - 0.4 = -0.4.
INSTANTIATE_TEST_SUITE_P(OnLatticePoints, DefaultHeightTest,
                         ::testing::Values(HeightCase{"AboveTheMinimum", 3, 1, 0, 0, 0, 0, 3},
                                           HeightCase{"ElsewhereOnTheLattice", 2.5f, 0, 7, -4, 12, 30, 2.5f},
                                           HeightCase{"BelowTheMinimum", 3, 5, 2, 9, 1, 1, 5.3f},
                                           HeightCase{"NegativeAmplitude", -4, 0, 1, 1, 1, 1, -0.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TetraChunkGeneratorTest, ASpikeSharesItsCentroidNoiseAndEachCornerAddsItsOwn) {
    // The minimum of -1000 keeps flattening out of play, so the plain formula can be compared.
    auto& g = Generator<TetraChunkDefaultGenerator>(10, -1000, 0.05f);
    MathUtils::FastNoiseF noise(0);
    noise.SetFrequency(0.05f);
    noise.SetFractalOctaves(2);
    const float centroid = noise.GetPerlinFractal(13.5f, 4.25f);
    // A zero here would hide a missing centroid term.
    ASSERT_NE(centroid, 0.0f);
    for (auto [xx, zz] : {std::pair{12.0f, 3.0f}, std::pair{15.0f, 3.0f}, std::pair{13.5f, 6.6f}})
        EXPECT_FLOAT_EQ(g.GetHei(13.5f, 4.25f, xx, zz), 10 * (centroid + noise.GetPerlinFractal(xx, zz) + 1));
    // The seed is read once, when the component wakes.
    g.SetSeed(99);
    EXPECT_FLOAT_EQ(g.GetHei(13.5f, 4.25f, 12, 3), 10 * (centroid + noise.GetPerlinFractal(12, 3) + 1));
}

// A straight track at a known height: the offset builder on a constant envelope.
class PathCorrectedTest : public TetraChunkGeneratorTest {
protected:
    void SetUp() override {
        TetraChunkGeneratorTest::SetUp();
        auto& go = Engine::GameObject::Create("Builder");
        builder = &go.AddComponent<OffsettedSplineBuilder>();
        builder->minHeight = 10.0f;
        builder->maxHeight = 50.0f;
        builder->outroLen = 20;
        // Points must exist before SetTetraGrid_module below caches the track.
        builder->GeneratePoints(std::vector<float>(400, 0.5f));
        g = &Generator<TetraChunkPathCorrectedGenerator>(3, -1000);
        g->pointsCreator = builder;
        g->xThreshold = 8;
        g->yThreshold = 2;
        g->deadLineOffset = 5;
        g->SetTetraGrid_module(nullptr); // caches the track, as the grid's Init does
    }
    // The control point whose depth a spike at depth z is matched with.
    const MathUtils::Vector3d& PointAt(float z) const {
        // The depth is cut to a whole unit, so 60.9 uses entry 60. Nothing checks the range: z
        // must be at least 0 and below the index size.
        return builder->Points()[std::size_t(builder->Points_index_z()[std::size_t(z)])];
    }
    OffsettedSplineBuilder* builder = nullptr;
    TetraChunkPathCorrectedGenerator* g = nullptr;
};

TEST_F(PathCorrectedTest, BesideTheTrackTheNoiseRisesByHalfTheTrackHeight) {
    const float z = 200;
    const auto& p = PointAt(z);
    // Rounding keeps x on the lattice, so the noise part is exactly 3. The 10 below is the
    // builder's minHeight: a point at height 30 would give 3 + 20 * 0.5 = 13.
    const float x = float(std::round(p.x)) + 40; // well beyond the trench
    EXPECT_NEAR(g->GetHei(x, z, x, z), 3 + (p.y - 10) * 0.5, 1e-4);
}

TEST_F(PathCorrectedTest, OverTheTrackTheSpikeStaysBelowItByTheThreshold) {
    // Ground that would stand far above the road everywhere.
    g->minHeight = 500;
    for (float z : {60.0f, 150.0f, 300.0f}) {
        const auto& p = PointAt(z);
        // Offsets of 7.5 lie just inside the xThreshold of 8, and the 8.5 used further down just
        // outside it.
        for (float dx : {-7.5f, 0.0f, 7.5f}) {
            const float x = float(p.x) + dx;
            EXPECT_NEAR(g->GetHei(x, z, x + 1, z + 1), p.y - 2, 1e-3) << "z " << z << " dx " << dx;
        }
        const float aside = float(p.x) + 8.5f;
        EXPECT_GT(g->GetHei(aside, z, aside, z), 400) << "beyond the threshold the ground stands";
    }
}

TEST_F(PathCorrectedTest, TheStartIsFlatAndNothingStandsBeyondTheDeadLine) {
    EXPECT_EQ(g->GetHei(0, -50, 0, -50), 0.0f) << "behind the start";
    EXPECT_EQ(g->GetHei(30, 0.5f, 30, 0.5f), 0.0f) << "before the first whole unit";
    const auto& points = builder->Points();
    // Counted back outroLen points from the end, then deadLineOffset units, then truncated: a
    // point at 395.7 gives 390. That depth itself is already beyond the line, while 389 is not.
    const double deadLine = std::trunc(points[points.size() - 20].z - 5);
    EXPECT_EQ(g->GetHei(40, float(deadLine), 40, float(deadLine)), TetraChunkPathCorrectedGenerator::kBeyondDeadLine);
    EXPECT_NE(g->GetHei(40, float(deadLine) - 1, 40, float(deadLine) - 1), TetraChunkPathCorrectedGenerator::kBeyondDeadLine);
}

} // namespace
