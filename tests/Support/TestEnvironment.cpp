#include <cstdlib>

// The test environment, whichever way the binary is started (CTest, by hand, a debugger).
namespace {

const bool environmentSet = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0); // never the developer's speakers
    return true;
}();

} // namespace

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
