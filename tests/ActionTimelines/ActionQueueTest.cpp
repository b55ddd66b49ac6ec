/*
 * Checks how many queued actions one UpdateActionQueue call runs, in which order, and what stays
 * behind. The constructor takes a time budget and a maximum count, and a test sets one to 99999
 * when the other is under test. Actions append their number to the shared `ran`, which each test
 * clears first, so its content is the order of execution.
 */
#include "ActionTimelines/ActionQueue.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using ActionTimelines::ActionQueue;

namespace {
std::vector<int> ran;
ActionQueue::Action Record(int i) {
    return [i] { ran.push_back(i); };
}
} // namespace

struct DrainCase {
    int maxElem;
    int queued;
    std::vector<int> firstDrain;
};

class ActionQueueDrain : public ::testing::TestWithParam<DrainCase> {};

TEST_P(ActionQueueDrain, RunsAtMostMaxElemOldestFirst) {
    ran.clear();
    const auto& c = GetParam();
    ActionQueue q(99999, c.maxElem);
    for (int i = 0; i < c.queued; ++i) q.Add(Record(i));
    q.UpdateActionQueue();
    EXPECT_EQ(ran, c.firstDrain);
    // What did not run must still be queued: with a limit of 2 and 5 queued, 3 remain.
    EXPECT_EQ(q.Count(), static_cast<std::size_t>(c.queued) - c.firstDrain.size());
}

// Limits of 0 and -1 run nothing at all, and an empty queue is drained without effect.
INSTANTIATE_TEST_SUITE_P(Limits, ActionQueueDrain,
                         ::testing::Values(DrainCase{0, 3, {}}, DrainCase{-1, 3, {}}, DrainCase{1, 3, {0}},
                                           DrainCase{2, 5, {0, 1}}, DrainCase{99999, 4, {0, 1, 2, 3}},
                                           DrainCase{3, 0, {}}),
                         [](const auto& info) {
                             // GoogleTest allows no minus sign in a test name, so -1 with 3 queued
                             // becomes "MaxMinus1Of3".
                             const int max = info.param.maxElem;
                             return "Max" + (max < 0 ? "Minus" + std::to_string(-max) : std::to_string(max)) + "Of" +
                                    std::to_string(info.param.queued);
                         });

TEST(ActionQueue, LeftoversStayAheadOfActionsAddedWhileTheDrainRan) {
    ran.clear();
    ActionQueue q(99999, 2);
    q.Add([&] {
        ran.push_back(0);
        q.Add(Record(100)); // added while the drain runs
    });
    // Queued before the first drain, so 1 to 4 stand ahead of 100, which joins only when action 0
    // runs. At two per drain the order is 0 1, then 2 3, then 4 100.
    for (int i = 1; i < 5; ++i) q.Add(Record(i));
    q.UpdateActionQueue();
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    q.UpdateActionQueue();
    q.UpdateActionQueue();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 100}));
}

TEST(ActionQueue, OneActionRunsEvenWhenTheBudgetIsSpent) {
    ran.clear();
    ActionQueue q(0, 99999); // a zero budget: only the guaranteed first action
    q.UpdateActionQueue();   // starts the stopwatch
    for (int i = 0; i < 3; ++i) q.Add(Record(i));
    // Lets measurable time pass, so that the zero budget is spent before the drain begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    q.UpdateActionQueue();
    EXPECT_EQ(ran, (std::vector<int>{0}));
}

TEST(ActionQueue, AnActionAddedFromAnotherThreadRunsAtTheNextDrain) {
    ran.clear();
    ActionQueue q(99999, 99999);
    // The join ends the other thread before the drain, so the action is queued by then and `ran`
    // is touched by this thread alone.
    std::thread([&] { q.Add(Record(7)); }).join();
    q.UpdateActionQueue();
    EXPECT_EQ(ran, (std::vector<int>{7}));
}

TEST(ActionQueue, AFailingActionIsLoggedAndTheRestStayQueuedInOrder) {
    ran.clear();
    ActionQueue q(99999, 99999);
    std::vector<std::string> errors;
    int id = Engine::Log::AddListener([&](Engine::LogLevel l, const std::string& m) {
        if (l == Engine::LogLevel::Error) errors.push_back(m);
    });
    Engine::Log::SetEcho(false);
    q.Add(Record(1));
    q.Add([] { throw std::runtime_error("boom"); });
    q.Add(Record(2));
    q.Add(Record(3));
    q.UpdateActionQueue();
    Engine::Log::SetEcho(true);
    // The listener holds references to `errors`, so it has to go before that vector does.
    Engine::Log::RemoveListener(id);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    // The failed action is gone from the queue: this drain carries on with 2 and 3.
    q.UpdateActionQueue();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}
