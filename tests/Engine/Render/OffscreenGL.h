#pragma once
#include <gtest/gtest.h>

namespace TestSupport {

// The game window with its GL 3.3 core context and ImGui (offscreen under SDL_VIDEODRIVER=offscreen),
// shared by every GL test of the run. Tests skip when no context can be made.
class OffscreenGL : public ::testing::Test {
public:
    static bool Ensure(int width = 64, int height = 64);

protected:
    void SetUp() override;
};

} // namespace TestSupport
