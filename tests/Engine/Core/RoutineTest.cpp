/*
 * Checks when coroutines resume, and what stops them. Runner's routines each wait on one kind of
 * condition and write to its log, while LateUpdate adds a line per frame, so the log shows both
 * order and frame number. Tests start a routine, step the world with Frames and then look through
 * the log.
 */
#include "Engine/Core/Object.h"
#include "Support/WorldFixture.h"

using namespace Engine;

namespace {

struct Runner : Component {
    std::vector<std::string> log;
    Routine GameWait(double s) {
        log.push_back("begin");
        co_await WaitForSeconds{s};
        log.push_back("after game wait at " + std::to_string(Time::frameCount()));
    }
    Routine RealWait(double s) {
        co_await WaitForSecondsRealtime{s};
        log.push_back("after real wait");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        co_await NextFrame{};
        log.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent resumed");
    }
    void LateUpdate() override { log.push_back("late " + std::to_string(Time::frameCount())); }
};

using Routines = TestSupport::WorldFixture;

} // namespace

TEST_F(Routines, RunSynchronouslyToTheFirstWaitAndWaitScaledTime) {
    auto& r = GameObject::Create().AddComponent<Runner>();
    r.StartCoroutine(r.GameWait(0.1));
    EXPECT_EQ(r.log, std::vector<std::string>{"begin"});
    Frames(5, 0.02); // 0.1 s reached on frame 5
    // The log holds "begin", the line after the wait and one "late" line for each of five frames.
    EXPECT_EQ(r.log.size(), 2u + 5u);
    EXPECT_NE(std::find(r.log.begin(), r.log.end(), "after game wait at 5"), r.log.end());
}

TEST_F(Routines, GameWaitsStopWithTimeScaleZeroButRealWaitsGoOn) {
    auto& r = GameObject::Create().AddComponent<Runner>();
    Time::SetTimeScale(0);
    r.StartCoroutine(r.GameWait(0.1));
    r.StartCoroutine(r.RealWait(0.1));
    // Ten frames make 0.2 s, twice the wait, so the game wait is held back by the zero scale and
    // not by too short a run.
    Frames(10, 0.02);
    EXPECT_NE(std::find(r.log.begin(), r.log.end(), "after real wait"), r.log.end());
    EXPECT_EQ(std::count_if(r.log.begin(), r.log.end(), [](auto& s) { return s.rfind("after game", 0) == 0; }), 0);
}

TEST_F(Routines, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    auto& r = GameObject::Create().AddComponent<Runner>();
    // Uses up frame 1, so that the log cleared below starts with frame 2.
    Frames(1);
    r.log.clear();
    r.StartCoroutine(r.EndOfFrame());
    Frames(1);
    std::vector<std::string> expected{"late 2", "end of frame 2"};
    EXPECT_EQ(r.log, expected);
}

TEST_F(Routines, AwaitingAChildResumesAfterItFinishes) {
    auto& r = GameObject::Create().AddComponent<Runner>();
    r.StartCoroutine(r.Parent());
    Frames(3);
    auto child = std::find(r.log.begin(), r.log.end(), "child done");
    auto parent = std::find(r.log.begin(), r.log.end(), "parent resumed");
    ASSERT_NE(child, r.log.end());
    ASSERT_NE(parent, r.log.end());
    EXPECT_LT(child, parent);
}

TEST_F(Routines, StopWithTheirObject) {
    auto& go = GameObject::Create();
    auto& r = go.AddComponent<Runner>();
    r.StartCoroutine(r.GameWait(1));
    EXPECT_EQ(World::Get().routineCount(), 1u);
    go.SetActive(false);
    Frames(1);
    EXPECT_EQ(World::Get().routineCount(), 0u);
    // Switching the object back on must not revive or restart the routine, so "begin" stays in the
    // log once.
    go.SetActive(true);
    Frames(100);
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "begin"), 1);
}
