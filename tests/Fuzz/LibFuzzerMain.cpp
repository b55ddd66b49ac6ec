// libFuzzer entry points for open-ended runs with clang (-DKORVANE_FUZZ=ON); CI replays the corpus.
#include "Fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#if defined(KORVANE_FUZZ_AUDIO)
    FuzzTargets::AudioFile(data, size);
#else
    FuzzTargets::SaveFile(data, size);
#endif
    return 0;
}
