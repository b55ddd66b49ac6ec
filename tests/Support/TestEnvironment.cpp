#include <cstdlib>

// The test environment, whichever way the binary is started (CTest, by hand, a debugger).
namespace {

const bool environmentSet = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0); // never the developer's speakers
    // The games the tests start check for leaks too, past the system libraries' own.
    setenv("LSAN_OPTIONS", "suppressions=" KORVANE_LSAN_SUPPRESSIONS, 0);
    return true;
}();

} // namespace

extern "C" const char* __lsan_default_options() { return "suppressions=" KORVANE_LSAN_SUPPRESSIONS; }
