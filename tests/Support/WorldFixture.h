#pragma once
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

namespace TestSupport {

// A fresh runtime for each test, with helpers to run frames.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Time::Reset();
    }
    void TearDown() override {
        Engine::World::Get().Reset();
        Engine::Time::Reset();
    }
    static void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) Engine::World::Get().Frame(dt);
    }
    // Runs frames until `done` holds or `maxFrames` have passed; returns whether it held.
    template <class Pred>
    static bool RunUntil(Pred done, int maxFrames = 1000, double dt = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Engine::World::Get().Frame(dt);
        }
        return done();
    }
};

} // namespace TestSupport
