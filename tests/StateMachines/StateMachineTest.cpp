/*
 * Checks the order in which a StateMachine calls its states, using a state that writes each call
 * to a shared log. SetState exits the current state before it enters the next, and UpdateMachine
 * reaches only the current one. The tests compare the whole log, so an extra or missing call fails
 * too.
 */
#include "StateMachines/StateMachine.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace StateMachines;

namespace {
struct TestState : IState {
    std::string name;
    // Not owned: the log must outlive every state that writes to it.
    std::vector<std::string>* log;
    StateMachine* owner = nullptr;
    std::shared_ptr<IState> next; // entered from inside Enter
    TestState(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    StateMachine* GetOwner() const override { return owner; }
    void SetOwner(StateMachine* o) override { owner = o; }
    void Enter() override {
        log->push_back(name + ".Enter");
        // Clears next before switching, so entering this state again does not switch a second
        // time. The owner must be set before Enter is called, because it is used here.
        if (next) owner->SetState(std::exchange(next, nullptr));
    }
    void UpdateState() override { log->push_back(name + ".Update"); }
    int Exit() override {
        log->push_back(name + ".Exit");
        return 0;
    }
};
} // namespace

TEST(StateMachine, SettingStatesExitsThenEntersAndEmptyLeavesNoState) {
    std::vector<std::string> log;
    StateMachine m;
    m.UpdateMachine(); // nothing to do
    auto a = std::make_shared<TestState>("a", &log);
    auto b = std::make_shared<TestState>("b", &log);
    m.SetState(a);
    EXPECT_EQ(a->owner, &m);
    m.UpdateMachine();
    m.SetState(a); // the current state again: exit, then enter
    m.SetState(b);
    m.SetState(nullptr);
    m.UpdateMachine();
    EXPECT_EQ(m.State(), nullptr);
    std::vector<std::string> expected{"a.Enter", "a.Update", "a.Exit", "a.Enter", "a.Exit", "b.Enter", "b.Exit"};
    EXPECT_EQ(log, expected);
}

TEST(StateMachine, AStateThatSwitchesInsideEnterSeesItsOwnExitFirst) {
    std::vector<std::string> log;
    StateMachine m;
    auto a = std::make_shared<TestState>("a", &log);
    a->next = std::make_shared<TestState>("b", &log);
    m.SetState(a);
    // The inner SetState runs while a's Enter is still on the stack, so a is already the current
    // state and gets its Exit before b is entered.
    std::vector<std::string> expected{"a.Enter", "a.Exit", "b.Enter"};
    EXPECT_EQ(log, expected);
}
