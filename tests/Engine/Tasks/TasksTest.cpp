/*
 * Checks the parallel loop, the task group and the closable queue that passes items between
 * threads. Consumers loop on Take until it gives an empty result, which happens once the queue is
 * closed and drained. A producer therefore has to call Close before joining them, or the join
 * would wait for ever.
 */
#include "Engine/Tasks/BlockingCollection.h"
#include "Engine/Tasks/Tasks.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

TEST(Tasks, ParallelForVisitsEveryIndexOnceAndTaskGroupWaitsForAll) {
    std::vector<std::atomic<int>> hits(10000);
    Engine::ParallelFor(0, hits.size(), [&](std::size_t i) { hits[i]++; });
    for (auto& h : hits) ASSERT_EQ(h.load(), 1);

    std::atomic<int> done{0};
    Engine::TaskGroup group;
    for (int i = 0; i < 31; ++i) group.Run([&] { done++; });
    // The tasks hold a reference to the local counter, so they must all have finished before it is
    // read or destroyed.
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

TEST(Tasks, BlockingCollectionClosingEndsEveryWaitingTakerAfterTheItems) {
    Engine::BlockingCollection<int> c;
    std::atomic<int> taken{0}, ended{0};
    std::vector<std::thread> takers;
    for (int t = 0; t < 4; ++t)
        takers.emplace_back([&] {
            while (c.Take()) ++taken;
            ++ended;
        });
    for (int i = 0; i < 50; ++i) c.Add(i);
    c.Close();
    // One Close has to release all four takers; a single one left waiting would hang this join.
    for (auto& t : takers) t.join();
    EXPECT_EQ(taken.load(), 50);
    EXPECT_EQ(ended.load(), 4);
}

TEST(Tasks, TryAddOnAFreeLockQueuesTheItemInOrderForATaker) {
    Engine::BlockingCollection<std::string> c;
    c.Add("first");
    std::string item = "second";
    ASSERT_TRUE(c.TryAdd(item)); // no other thread yet: the lock is free
    std::vector<std::string> got;
    std::thread taker([&] {
        while (auto v = c.Take()) got.push_back(*v);
    });
    // The taker may not have run yet, so this also relies on queued items outliving Close.
    c.Close();
    taker.join();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
}
