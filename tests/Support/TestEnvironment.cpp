#include "Content/Strings/Strings.h"

#include <cstdlib>

// The test environment, whichever way the binary is started (CTest, by hand, a debugger).
namespace {

const bool environmentSet = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0); // never the developer's speakers
    // The tests run several at once: a software GL driver with a thread per core in each of them
    // only fights over the cores.
    setenv("LP_NUM_THREADS", "2", 0);
    // The games the tests start check for leaks too, past the system libraries' own. The sanitizer
    // runtime's __tls_get_addr hook (GCC 12) now and then takes a dynamic TLS block for an old
    // glibc's and records a bogus range, and the leak checker's tracer then crashes at exit ("Tracer
    // caught signal 11"): the hook is off, and dynamic TLS is not scanned.
    setenv("LSAN_OPTIONS", "suppressions=" KORVANE_LSAN_SUPPRESSIONS ":intercept_tls_get_addr=0", 0);
    // Widgets show their texts from the tables, as in the game.
    Korvane::Content::RegisterStrings();
    return true;
}();

} // namespace

// The test process itself drives the GL driver's many threads, where the leak checker's own tracer
// can crash at exit; it checks the games it starts instead (LSAN_OPTIONS above).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
