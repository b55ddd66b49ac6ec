/*
 * Checks that vibrating without a game pad neither throws nor logs, before Init and after it.
 */
#include "Engine/Platform/VibratorUtils.h"

#include "Support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(VibratorUtils, WithoutAGamePadVibratingDoesNothingAndReportsNothing) {
    TestSupport::LogCapture log;
    Engine::VibratorUtils::Vibrate(40); // before Init: nothing either
    ASSERT_NO_THROW(Engine::VibratorUtils::Init());
    if (SDL_NumJoysticks() > 0) {
        // Skipping leaves the test at once, so the subsystem is shut down here as well as at the
        // end.
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        GTEST_SKIP() << "a game pad is connected: this case is about a machine without one";
    }
    EXPECT_NO_THROW(Engine::VibratorUtils::Vibrate(40));
    EXPECT_NO_THROW(Engine::VibratorUtils::Vibrate(500));
    EXPECT_TRUE(log.lines().empty());
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
