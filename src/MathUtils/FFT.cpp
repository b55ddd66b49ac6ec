#include "MathUtils/FFT.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace MathUtils {
namespace {

// The bit-reversal swaps and every stage's running twiddles depend only on the size, so they are
// computed once per size with exactly the recurrences of the transform and reused; the results are
// bit-identical to recomputing them on every call.
struct Plan {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> swaps;
    std::vector<float> twiddles; // stage h starts at entry 2 * (h - 1): (wr, wi) for k = 0 .. h - 1
};

Plan MakePlan(unsigned p) {
    const std::uint32_t m = std::uint32_t{1} << p;
    Plan plan;
    // The classic swap loop with a reversed counter.
    for (std::uint32_t i = 0, j = 0; m > 1 && i < m - 1; ++i) {
        if (i < j) plan.swaps.emplace_back(i, j);
        std::uint32_t k = m >> 1;
        while (k <= j) {
            j -= k;
            k >>= 1;
        }
        j += k;
    }
    plan.twiddles.reserve(2 * static_cast<std::size_t>(m));
    // The half-angle recurrence cancels badly in single precision (1 - c for small angles loses
    // about two digits at 2048 points), so the step and the running twiddle are kept in double and
    // only the twiddles the butterflies use are rounded to float.
    double c = -1.0;
    double s = 0.0;
    for (std::uint32_t h = 1; h < m; h <<= 1) {
        double wr = 1.0;
        double wi = 0.0;
        for (std::uint32_t k = 0; k < h; ++k) {
            plan.twiddles.push_back(static_cast<float>(wr));
            plan.twiddles.push_back(static_cast<float>(wi));
            const double z = wr * c - wi * s;
            wi = wr * s + wi * c;
            wr = z;
        }
        s = -std::sqrt((1.0 - c) / 2.0);
        c = std::sqrt((1.0 + c) / 2.0);
    }
    return plan;
}

const Plan& PlanFor(unsigned p) {
    static std::array<std::once_flag, 32> once;
    static std::array<Plan, 32> plans;
    std::call_once(once[p], [p] { plans[p] = MakePlan(p); });
    return plans[p];
}

} // namespace

void FFT::CalculateFFT(std::span<std::complex<float>> samples) {
    const std::size_t length = samples.size();
    if (length == 0) return;
    const auto p = static_cast<unsigned>(std::log(static_cast<double>(length)) / std::log(2.0));
    if (p >= 32) throw std::length_error("FFT: more than 2^32 samples");
    const std::size_t m = std::size_t{1} << p;
    const Plan& plan = PlanFor(p);
    for (auto [i, j] : plan.swaps) std::swap(samples[i], samples[j]);

    // std::complex keeps (re, im) as two adjacent floats; plain float arithmetic keeps the products
    // in the order written and lets the compiler vectorise the inner loop.
    float* data = reinterpret_cast<float*>(samples.data());
    const float* twiddles = plan.twiddles.data();
    for (std::size_t h = 1; h < m; h <<= 1) {
        const float* tw = twiddles + 2 * (h - 1);
        for (std::size_t base = 0; base < m; base += 2 * h) {
            float* a = data + 2 * base;
            float* b = a + 2 * h;
            for (std::size_t k = 0; k < h; ++k) {
                const float wr = tw[2 * k];
                const float wi = tw[2 * k + 1];
                const float xr = b[2 * k];
                const float xi = b[2 * k + 1];
                const float tr = wr * xr - wi * xi;
                const float ti = wr * xi + wi * xr;
                b[2 * k] = a[2 * k] - tr;
                b[2 * k + 1] = a[2 * k + 1] - ti;
                a[2 * k] = a[2 * k] + tr;
                a[2 * k + 1] = a[2 * k + 1] + ti;
            }
        }
    }
    const float scale = 1.0f / static_cast<float>(m);
    for (std::size_t i = 0; i < 2 * length; ++i) data[i] *= scale;
}

} // namespace MathUtils
