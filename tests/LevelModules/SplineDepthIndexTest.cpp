#include "LevelModules/SplineBuilderBase.h"

#include <gtest/gtest.h>

#include <vector>

using MathUtils::Vector3d;

namespace {

// Control points given directly, to look at the depth index alone.
class GivenPoints : public Korvane::LevelModules::SplineBuilderBase {
public:
    explicit GivenPoints(std::vector<Vector3d> points) {
        _points = std::move(points);
        BuildDepthIndex();
    }
    void GeneratePoints(std::span<const float>) override {}
    Vector3d GetNormal(double, double) const override { return {}; }

protected:
    double BankRadians(const Vector3d&, const Vector3d&) const override { return 0.0; }
};

} // namespace

TEST(SplineDepthIndex, LowestPointOfEachUnitWinsAndGapsInheritTheUnitBefore) {
    const GivenPoints track({
        {0, 5, 0.0},   // 0
        {0, 3, 0.9},   // 1: lower in unit 0, but entry 0 is always 0
        {0, 4, 1.2},   // 2
        {0, 2, 1.7},   // 3: lower than point 2 in unit 1
        {0, 2, 1.9},   // 4: a tie keeps the earlier point
        {0, 9, 4.5},   // 5: units 2 and 3 have no point
        {0, 1, 6.0},   // 6: unit 5 has no point
    });
    EXPECT_EQ(track.Points_index_z(), (std::vector<int>{0, 3, 3, 3, 5, 5, 6}));
}

TEST(SplineDepthIndex, PointsBehindTheStartOrBeyondTheEndHaveNoEntry) {
    const GivenPoints track({{0, 0, -3.5}, {0, -9, 0.5}, {0, 0, 2.2}, {0, -50, 9.0}, {0, 0, 2.9}});
    // The last point decides the length (3 entries); the point at depth 9 is skipped.
    EXPECT_EQ(track.Points_index_z(), (std::vector<int>{0, 0, 2}));
}
