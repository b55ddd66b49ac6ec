#pragma once
#include "Engine/Input/Input.h"
#include "Support/WorldFixture.h"

namespace TestSupport {

// A fresh runtime and fresh device state; Step() runs one frame so that what was fed shows.
class InputFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Engine::Input::Reset();
    }
    void TearDown() override {
        Engine::Input::Reset();
        WorldFixture::TearDown();
    }
    static void Step(double dt = 1.0 / 60.0) { Frames(1, dt); }
};

} // namespace TestSupport
