#pragma once
#include <random>
#include <span>
#include <utility>

namespace SoundUtils {

struct RandomExtensions {
    // Fisher-Yates in place: for n = size down to 2, swap entry n - 1 with a random k in [0, n - 1].
    template <typename T, typename Rng>
    static void Shuffle(Rng& rng, std::span<T> array) {
        for (std::size_t n = array.size(); n >= 2; --n) {
            std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
            std::swap(array[n - 1], array[k]);
        }
    }
};

} // namespace SoundUtils
