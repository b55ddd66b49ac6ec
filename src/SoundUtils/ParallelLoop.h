#pragma once
#include <cstddef>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

namespace SoundUtils {

// A blocking loop over 0 .. n - 1 on the shared worker pool; f(i) for disjoint i only.
template <typename F>
void ParallelFor(std::size_t n, const F& f) {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n), [&](const tbb::blocked_range<std::size_t>& r) {
        for (std::size_t i = r.begin(); i != r.end(); ++i) f(i);
    });
}

} // namespace SoundUtils
