/*
 * Checks the order and grouping in which ActionTimeline runs actions by time. Elements added for
 * one time form one entry, and each successful TryInvokeNext call runs and removes the earliest
 * entry that is due. The lambdas append letters to a local log, so the string shows what ran and
 * when.
 */
#include "ActionTimelines/ActionTimeline.h"
#include "ActionTimelines/DefaultTimelineElement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using ActionTimelines::ActionTimeline;
using ActionTimelines::DefaultTimelineElement;

TEST(ActionTimeline, RunsOneTimePerCallInTimeOrder) {
    ActionTimeline timeline;
    std::string log;
    timeline.Add([&] { log += "c"; }, 3.0f);
    // Added second but earliest: order follows the time, not the insertion, and negative times
    // count too.
    timeline.Add([&] { log += "a"; }, -1.0f);
    timeline.Add([&] { log += "b"; }, 2.0f);

    // All three times lie before 10, yet one call runs just the first entry.
    EXPECT_TRUE(timeline.TryInvokeNext(10.0f));
    EXPECT_EQ(log, "a");
    EXPECT_TRUE(timeline.TryInvokeNext(10.0f));
    EXPECT_TRUE(timeline.TryInvokeNext(10.0f));
    EXPECT_EQ(log, "abc");
    EXPECT_FALSE(timeline.TryInvokeNext(10.0f));
}

TEST(ActionTimeline, AnEarlierTimeChangesNothing) {
    ActionTimeline timeline;
    int runs = 0;
    timeline.Add([&] { ++runs; }, 5.0f);
    EXPECT_FALSE(timeline.TryInvokeNext(4.999f));
    // Comparisons with NaN are false, so nothing counts as due and the entry stays.
    EXPECT_FALSE(timeline.TryInvokeNext(std::nanf("")));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(timeline.Count(), 1u);
    EXPECT_TRUE(timeline.TryInvokeNext(5.0f)); // due exactly at its time
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(timeline.Empty());
}

TEST(ActionTimeline, ElementsOfTheSameTimeRunTogetherInInsertionOrder) {
    ActionTimeline timeline;
    std::string log;
    timeline.Add([&] { log += "1"; }, 0.5f);
    timeline.Add(std::make_unique<DefaultTimelineElement>([&] { log += "2"; }, 0.5f));
    timeline.Add(std::make_unique<DefaultTimelineElement>(nullptr, 0.5f)); // no action: does nothing
    timeline.Add([&] { log += "3"; }, 0.5f);
    // Count tells entries, not elements: four elements at 0.5 make one.
    EXPECT_EQ(timeline.Count(), 1u);
    EXPECT_TRUE(timeline.TryInvokeNext(0.5f));
    EXPECT_EQ(log, "123");
    EXPECT_TRUE(timeline.Empty());
}

TEST(ActionTimeline, AThrowingElementLosesTheRestOfItsEntryOnly) {
    ActionTimeline timeline;
    std::string log;
    timeline.Add([&] { log += "a"; }, 1.0f);
    timeline.Add([] { throw std::runtime_error("boom"); }, 1.0f);
    timeline.Add([&] { log += "lost"; }, 1.0f);
    timeline.Add([&] { log += "b"; }, 2.0f);
    // The exception reaches the caller, but the entry is already spent: the next call goes on to
    // the one at 2.0 and never returns to "lost".
    EXPECT_THROW(timeline.TryInvokeNext(1.0f), std::runtime_error);
    EXPECT_EQ(log, "a");
    EXPECT_TRUE(timeline.TryInvokeNext(9.0f));
    EXPECT_EQ(log, "ab");
}

TEST(ActionTimeline, RefusesATimeThatIsNotANumberAndClears) {
    ActionTimeline timeline;
    EXPECT_THROW(timeline.Add([] {}, std::nanf("")), std::invalid_argument);
    timeline.Add([] {}, 1.0f);
    timeline.Clear();
    EXPECT_FALSE(timeline.TryInvokeNext(100.0f));
}
