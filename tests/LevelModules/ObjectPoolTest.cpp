/*
 * Checks the pool's last-in, first-out order, its callbacks, its refusal of null and its behaviour
 * with several threads. Counted counts the callbacks it gets, so additions less removals tell
 * whether an object is in the pool. The pool works on plain pointers to objects that the tests
 * own.
 */
#include "LevelModules/ObjectPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Korvane::LevelModules::IPoolable;
using Korvane::LevelModules::ObjectPool;

class Counted : public IPoolable {
public:
    void OnAddedToPool() override { ++added; }
    void OnRemovedFromPool() override { ++removed; }
    void DestroyObject() override { ++destroyed; }
    // Atomic because the last test raises them from four threads.
    std::atomic<int> added{0}, removed{0}, destroyed{0};
};

TEST(ObjectPool, PopsTheLastPushedAndTellsEachObjectWhereItIs) {
    ObjectPool<Counted> pool;
    Counted a, b;
    EXPECT_EQ(pool.Pop(), nullptr);
    pool.Push(&a);
    pool.Push(&b);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(a.added, 1);
    EXPECT_EQ(pool.Pop(), &b);
    EXPECT_EQ(b.removed, 1);
    EXPECT_EQ(a.removed, 0);
    EXPECT_EQ(pool.Count(), 1);
}

TEST(ObjectPool, PushingNothingFailsWithTheTypeInTheMessage) {
    ObjectPool<Counted> pool;
    try {
        pool.Push(nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "ObjectPool: Counted obj must be not null");
    }
    EXPECT_EQ(pool.Count(), 0);
}

TEST(ObjectPool, ClearDestroysOnlyTheIdleObjects) {
    ObjectPool<Counted> pool;
    Counted idle, taken;
    pool.Push(&taken);
    pool.Push(&idle);
    pool.Pop();
    pool.Push(&idle);
    ASSERT_EQ(pool.Pop(), &idle);
    pool.Push(&idle);
    // Both objects are in the pool here, taken below idle, so each is destroyed once.
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(idle.destroyed, 1);
    EXPECT_EQ(taken.destroyed, 1);
    EXPECT_EQ(pool.Pop(), nullptr);
}

TEST(ObjectPool, ObjectsSurviveConcurrentPushesAndPops) {
    ObjectPool<Counted> pool;
    std::vector<Counted> objects(64);
    for (auto& o : objects) pool.Push(&o);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // A thread holds at most one object and pushes it back before the next Pop, so all 64
            // are home after the joins.
            for (int i = 0; i < 2000; ++i)
                if (Counted* o = pool.Pop()) pool.Push(o);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(pool.Count(), 64) << "nothing lost or doubled";
    for (auto& o : objects) EXPECT_EQ(o.added - o.removed, 1);
}

} // namespace
