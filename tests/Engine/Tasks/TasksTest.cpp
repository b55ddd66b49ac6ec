#include "Engine/Tasks/BlockingCollection.h"
#include "Engine/Tasks/Tasks.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(Tasks, ParallelForVisitsEveryIndexOnceAndTaskGroupWaitsForAll) {
    std::vector<std::atomic<int>> hits(10000);
    Engine::ParallelFor(0, hits.size(), [&](std::size_t i) { hits[i]++; });
    for (auto& h : hits) ASSERT_EQ(h.load(), 1);

    std::atomic<int> done{0};
    Engine::TaskGroup group;
    for (int i = 0; i < 31; ++i) group.Run([&] { done++; });
    group.Wait();
    EXPECT_EQ(done.load(), 31);
}

TEST(Tasks, BlockingCollectionHandsItemsAcrossThreadsInOrder) {
    Engine::BlockingCollection<int> c;
    std::vector<int> got;
    std::thread consumer([&] {
        while (auto v = c.Take()) got.push_back(*v);
    });
    for (int i = 0; i < 100; ++i) c.Add(i);
    c.Close();
    consumer.join();
    ASSERT_EQ(got.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(got[i], i);
}
