/*
 * Checks which sectors a grid creates for a window laid from a pivot, and when it lets go of those
 * the window has left. The fixture's grid makes its sectors through a factory of JournalSectors,
 * which note their key in a shared Journal on Init and DestroySector, so a test can still ask
 * about a sector that is gone. Time is the second argument of UpdateSectors, so the tests choose
 * every moment themselves.
 */
#include "Grids/Grid2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using Grids::Grid2d;
using Grids::ISector2d;

struct Journal {
    std::vector<glm::vec2> inits, destroyed;
};

// Writes what the grid asked of it into the shared journal.
class JournalSector : public Grids::Sector2dBase {
public:
    explicit JournalSector(Journal& journal) : journal_(journal) {}
    void Init() override { journal_.inits.push_back(Key()); }
    void DestroySector() override { journal_.destroyed.push_back(Key()); }

private:
    Journal& journal_;
};

class Grid2dTest : public ::testing::Test {
protected:
    // A second call replaces the grid, and a reference from the first is then dangling.
    Grid2d& MakeGrid(int sizeX, int sizeZ, glm::vec2 sectorSize, float lifetime = 1.0f) {
        grid_ = std::make_unique<Grid2d>([this] { return std::make_unique<JournalSector>(journal); }, sizeX, sizeZ, sectorSize);
        grid_->SetSectorLifetime(lifetime);
        return *grid_;
    }
    // Pairs stand in for glm::vec2, which has no operator< for a set. The set hides duplicates, so
    // the tests count sectors or inits separately.
    static std::set<std::pair<float, float>> Keys(const Grid2d& grid) {
        std::set<std::pair<float, float>> keys;
        for (const auto& s : grid.Sectors()) keys.emplace(s->Key().x, s->Key().y);
        return keys;
    }
    // Declared before grid_ and so destroyed after it: the sectors hold a reference to this
    // journal.
    Journal journal;
    std::unique_ptr<Grid2d> grid_;
};

struct WindowCase {
    const char* name;
    glm::vec2 pivot;
    std::set<std::pair<float, float>> keys;
};

class Grid2dWindowTest : public Grid2dTest, public ::testing::WithParamInterface<WindowCase> {};

// A 3 × 2 window of 10 × 20 sectors: keys are the sector corners the window's cells fall into.
TEST_P(Grid2dWindowTest, CoversTheCellsFromThePivotSnappedToTheSectorSize) {
    Grid2d& grid = MakeGrid(3, 2, {10, 20});
    grid.UpdateSectors(GetParam().pivot, 0);
    EXPECT_EQ(Keys(grid), GetParam().keys);
    EXPECT_EQ(journal.inits.size(), 6u) << "each sector is initialised once";
    grid.UpdateSectors(GetParam().pivot, 0.5f);
    EXPECT_EQ(journal.inits.size(), 6u) << "a second pass over the same window creates nothing";
}

// Snapping rounds down, not towards zero. For the pivot (-5, -1), -5 / 10 gives cell -1 and corner
// -10, and -1 / 20 gives corner -20; three columns and two rows follow from there. Negative zero
// compares equal to zero in the key set.
INSTANTIATE_TEST_SUITE_P(
    Pivots, Grid2dWindowTest,
    ::testing::Values(WindowCase{"AtTheOrigin", {0, 0}, {{0, 0}, {10, 0}, {20, 0}, {0, 20}, {10, 20}, {20, 20}}},
                      WindowCase{"InsideACell", {3, 7}, {{0, 0}, {10, 0}, {20, 0}, {0, 20}, {10, 20}, {20, 20}}},
                      WindowCase{"Negative", {-5, -1}, {{-10, -20}, {0, -20}, {10, -20}, {-10, 0}, {0, 0}, {10, 0}}},
                      WindowCase{"NegativeZero", {-0.0f, -0.0f}, {{0, 0}, {10, 0}, {20, 0}, {0, 20}, {10, 20}, {20, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Grid2dTest, MovingOneSectorAlongZAddsARowAndTheLastRowExpiresAfterItsLifetime) {
    Grid2d& grid = MakeGrid(3, 3, {10, 10}, 2.0f);
    grid.UpdateSectors({0, 0}, 0.0f);
    ASSERT_EQ(grid.Count(), 9u);
    // The rows were 0, 10 and 20 and are now 10, 20 and 30. Row 0 was last in the window at time 0
    // and stays for its lifetime of 2, hence 9 + 3.
    grid.UpdateSectors({0, 10}, 1.0f);
    EXPECT_EQ(grid.Count(), 12u) << "one new row of three";
    EXPECT_EQ(std::count_if(journal.inits.begin(), journal.inits.end(), [](glm::vec2 k) { return k.y == 30; }), 3);
    grid.UpdateSectors({0, 10}, 2.0f);
    EXPECT_EQ(grid.Count(), 12u) << "last alive at 0: 0 + 2 is not below 2";
    EXPECT_TRUE(journal.destroyed.empty());
    grid.UpdateSectors({0, 10}, 2.01f);
    EXPECT_EQ(grid.Count(), 9u);
    ASSERT_EQ(journal.destroyed.size(), 3u);
    for (glm::vec2 k : journal.destroyed) EXPECT_EQ(k.y, 0.0f) << "the row the window left";
    for (glm::vec2 k : journal.destroyed) EXPECT_EQ(grid.Find(k), nullptr);
}

TEST_F(Grid2dTest, ABusySectorOutlivesItsLifetimeUntilItMayBeDestroyed) {
    Grid2d& grid = MakeGrid(1, 1, {10, 10}, 1.0f);
    grid.UpdateSectors({0, 0}, 0.0f);
    ISector2d* busy = grid.Find({0, 0});
    ASSERT_NE(busy, nullptr);
    busy->SetCanBeDestroyed(false);
    // Five seconds after it was last in the window, with a lifetime of one, the sector is held by
    // the flag alone.
    grid.UpdateSectors({100, 0}, 5.0f);
    EXPECT_NE(grid.Find({0, 0}), nullptr);
    busy->SetCanBeDestroyed(true);
    grid.UpdateSectors({100, 0}, 5.5f);
    EXPECT_EQ(grid.Find({0, 0}), nullptr);
    EXPECT_EQ(grid.Count(), 1u);
}

TEST_F(Grid2dTest, RemovingASectorForgetsItsKeyAndNodeAndDestroySectorsEndsThemAll) {
    Grid2d& grid = MakeGrid(2, 2, {10, 10});
    grid.UpdateSectors({0, 0}, 0.0f);
    // The 2 × 2 window has its corners at 0 and 10, so this key exists and Find may be
    // dereferenced.
    grid.RemoveSector(*grid.Find({10, 10}));
    EXPECT_EQ(grid.Count(), 3u);
    EXPECT_EQ(grid.Find({10, 10}), nullptr);
    for (const auto& s : grid.Sectors()) EXPECT_EQ(grid.Find(s->Key()), s.get());
    grid.DestroySectors();
    EXPECT_EQ(grid.Count(), 0u);
    // One from RemoveSector and three from DestroySectors: the sector removed earlier isn't
    // destroyed twice.
    EXPECT_EQ(journal.destroyed.size(), 4u);
}

} // namespace
