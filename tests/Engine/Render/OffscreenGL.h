#pragma once
#include <gtest/gtest.h>

namespace TestSupport {

// A hidden SDL window with a GL 3.3 core context (offscreen under SDL_VIDEODRIVER=offscreen),
// shared by every GL test of the run. Tests skip when no context can be made.
class OffscreenGL : public ::testing::Test {
protected:
    static bool Ensure(int width = 64, int height = 64);
    void SetUp() override;
};

} // namespace TestSupport
