/*
 * Checks what an event does when its handlers change the subscriptions during a call: a removed
 * handler is skipped at once, a new one waits for the next call.
 */
#include "Engine/Core/Event.h"

#include <gtest/gtest.h>

namespace {
std::string Tag(const char* name, int v) {
    std::string tag = name;
    tag += std::to_string(v);
    return tag;
}
} // namespace

TEST(Event, HandlersMayUnsubscribeThemselvesAndOthersWhileRaised) {
    Engine::Event<int> e;
    std::vector<std::string> seen;
    Engine::Event<int>::Token a = 0, b = 0;
    a = e.Subscribe([&](int v) {
        seen.push_back(Tag("a", v));
        e.Unsubscribe(a);
        e.Unsubscribe(b);
    });
    b = e.Subscribe([&](int v) { seen.push_back(Tag("b", v)); });
    e.Subscribe([&](int v) {
        seen.push_back(Tag("c", v));
        e.Subscribe([&](int w) { seen.push_back(Tag("d", w)); });
    });
    e.Invoke(1);
    e.Invoke(2);
    // There is no b1, as a removed b first, and a single d2, as the d added during the second call
    // has not run.
    std::vector<std::string> expected{"a1", "c1", "c2", "d2"};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(e.Unsubscribe(a));
}
