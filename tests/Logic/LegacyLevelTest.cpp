/*
 * Enters a legacy level in-process and runs frames until the terrain window around the car is
 * filled. A forwarding generator is put between the grid and its own generator, so each height
 * query made after that is counted by the thread it came from. The test then checks those
 * counters, the window's distance from the car and the chunk of each placed sector. Queries made
 * before the swap are not counted.
 */
#include "Support/LevelFixture.h"

#include "Characters/SplineRacer.h"
#include "LevelModules/ITetraChunkGenerator.h"
#include "LevelModules/TetraChunkGo.h"
#include "LevelModules/TetraChunkSector.h"
#include "LevelModules/TetraGrid.h"
#include "LevelModules/Waveflow.h"
#include "Logic/LegacyLevelLogic.h"
#include "Managers/PriorityScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <chrono>
#include <thread>

namespace {

using Korvane::LevelModules::ITetraChunkGenerator;
using Korvane::LevelModules::TetraGrid;

// Stands between the level's terrain and its own generator and notes on which thread every height
// was asked for.
class ThreadWatch : public ITetraChunkGenerator {
public:
    explicit ThreadWatch(ITetraChunkGenerator& inner) : inner_(inner) {}
    TetraGrid* TetraGrid_module() const override { return inner_.TetraGrid_module(); }
    void SetTetraGrid_module(TetraGrid* grid) override { inner_.SetTetraGrid_module(grid); }
    int Seed() const override { return inner_.Seed(); }
    void SetSeed(int seed) override { inner_.SetSeed(seed); }
    // A query from a thread that is neither the main one nor named as a scheduler thread adds to
    // neither counter. The result is the inner generator's own, so watching does not change the
    // terrain.
    float GetHei(float x, float z, float xx, float zz) const override {
        if (std::this_thread::get_id() == main_) ++onMainThread;
        else if (Korvane::Managers::PriorityScheduler::CurrentThreadName().rfind("PriorityScheduler: ", 0) == 0) ++onScheduler;
        return inner_.GetHei(x, z, xx, zz);
    }
    // Mutable because GetHei is const, atomic because several workers may ask for heights at once.
    mutable std::atomic<int> onMainThread{0}, onScheduler{0};

private:
    ITetraChunkGenerator& inner_;
    // Taken at construction, so the watch must be created on the thread that runs the frames.
    std::thread::id main_ = std::this_thread::get_id();
};

class LegacyLevel : public TestSupport::LevelFixture {
protected:
    // Outlives the world's reset, which waits for every sector's background work.
    std::unique_ptr<ThreadWatch> watch;
};

TEST_F(LegacyLevel, TheTerrainGrowsAroundTheCarFromSectorsBuiltOffTheMainThread) {
    auto* level = dynamic_cast<Korvane::Logic::LegacyLevelLogic*>(EnterLevel("Legacy", TestSupport::Fixture("click_44100_stereo.wav")));
    ASSERT_NE(level, nullptr);
    TetraGrid* grid = level->tetraGrid.get();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(level->waveflow.get(), nullptr);
    EXPECT_EQ(level->waveflow->Coords(), level->Coords());
    EXPECT_EQ(grid->Coords(), level->Coords());
    ASSERT_TRUE(grid->Enabled()) << "the default quality shows the terrain";
    ASSERT_NE(grid->Generator(), nullptr);
    // The grid hands out a const pointer, but the watch must also forward the setters.
    watch = std::make_unique<ThreadWatch>(*const_cast<ITetraChunkGenerator*>(grid->Generator()));
    grid->SetGenerator(watch.get());

    const auto placed = [&] {
        int n = 0;
        for (const auto& s : grid->Grid()->Sectors()) n += s->CanBeDestroyed();
        return n;
    };
    const int window = grid->gridSizeX * grid->gridSizeZ;
    // The sleep gives the workers wall time, which frames alone do not. The loop ends early once
    // the window is full and gives up after 3000 frames.
    for (int i = 0; i < 3000 && placed() < window; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(placed(), window);
    // Without this check the zero below would also hold if no height had been asked for at all.
    EXPECT_GT(watch->onScheduler, 0);
    EXPECT_EQ(watch->onMainThread, 0) << "no frame builds a sector itself";
    ASSERT_NE(level->Character(), nullptr);
    const MathUtils::Vector3d car = level->Character()->CoordsGoComponent()->PosInCoords();
    EXPECT_LT((grid->ObserverPositionInCoords - car).Magnitude(), 20.0) << "the window follows the car";
    // The window's sectors are all there, each with its chunk.
    for (const auto& s : grid->Grid()->Sectors())
        if (s->CanBeDestroyed()) { EXPECT_NE(static_cast<Korvane::LevelModules::TetraChunkSector&>(*s).TetraChunk(), nullptr); }
}

} // namespace
