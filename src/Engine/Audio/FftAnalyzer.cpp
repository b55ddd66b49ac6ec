#include "Engine/Audio/FftAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Audio {

FftAnalyzer::FftAnalyzer() { BuildTables(); }

bool FftAnalyzer::SetWindowSize(int size) {
    if (size < kMinWindow || size > kMaxWindow || (size & (size - 1)) != 0) return false;
    if (size == _size) return true;
    _size = size;
    _history.assign(std::size_t(_size) * _channels, 0.0f);
    _write = 0;
    BuildTables();
    return true;
}

void FftAnalyzer::SetWindowType(FftWindow type) {
    _type = type;
    BuildTables();
}

void FftAnalyzer::Feed(const float* interleaved, int frames, int stride) {
    const int channels = std::min(stride, FftSpectrum::kMaxChannels);
    if (channels != _channels) {
        _channels = channels;
        _history.assign(std::size_t(_size) * _channels, 0.0f);
        _write = 0;
    }
    // Only the last window of a long block can matter.
    int skip = std::max(0, frames - _size);
    for (int i = skip; i < frames; ++i) {
        float* dst = &_history[std::size_t(_write) * _channels];
        if (interleaved)
            std::copy_n(interleaved + std::size_t(i) * stride, _channels, dst);
        else
            std::fill_n(dst, _channels, 0.0f);
        _write = (_write + 1) % _size;
    }
}

void FftAnalyzer::Clear() {
    std::fill(_history.begin(), _history.end(), 0.0f);
    _write = 0;
}

void FftAnalyzer::Snapshot() {
    _snapshotChannels = _channels;
    _snapshot.resize(_history.size());
    std::size_t split = std::size_t(_write) * _channels;
    std::copy(_history.begin() + std::ptrdiff_t(split), _history.end(), _snapshot.begin());
    std::copy(_history.begin(), _history.begin() + std::ptrdiff_t(split),
              _snapshot.begin() + std::ptrdiff_t(_history.size() - split));
}

FftSpectrum FftAnalyzer::Compute() {
    FftSpectrum out;
    out.length = _size;
    out.numchannels = _snapshotChannels;
    const float scale = _windowSum > 0 ? 2.0f / _windowSum : 0.0f;
    for (int c = 0; c < _snapshotChannels; ++c) {
        for (int n = 0; n < _size; ++n)
            _work[std::size_t(_bitReverse[n])] = {_snapshot[std::size_t(n) * _snapshotChannels + c] * _window[n], 0.0f};
        Transform();
        auto& spectrum = _spectra[c];
        spectrum.resize(_size);
        for (int k = 0; k < _size; ++k) spectrum[k] = std::abs(_work[k]) * scale;
        out.spectrum[c] = spectrum.data();
    }
    return out;
}

void FftAnalyzer::BuildTables() {
    const int n = _size;
    const double pi = std::numbers::pi;
    _window.resize(n);
    _windowSum = 0;
    for (int i = 0; i < n; ++i) {
        double x = double(i) / (n - 1);
        double w = 1;
        switch (_type) {
        case FftWindow::Rect: w = 1; break;
        case FftWindow::Triangle: w = 1 - std::abs(2 * x - 1); break;
        case FftWindow::Hamming: w = 0.54 - 0.46 * std::cos(2 * pi * x); break;
        case FftWindow::Hanning: w = 0.5 - 0.5 * std::cos(2 * pi * x); break;
        case FftWindow::Blackman: w = 0.42 - 0.5 * std::cos(2 * pi * x) + 0.08 * std::cos(4 * pi * x); break;
        case FftWindow::BlackmanHarris:
            w = 0.35875 - 0.48829 * std::cos(2 * pi * x) + 0.14128 * std::cos(4 * pi * x) - 0.01168 * std::cos(6 * pi * x);
            break;
        }
        _window[i] = float(w);
        _windowSum += float(w);
    }
    _twiddles.resize(n / 2);
    for (int k = 0; k < n / 2; ++k) _twiddles[k] = std::polar(1.0f, float(-2 * pi * k / n));
    _bitReverse.resize(n);
    int bits = 0;
    while ((1 << bits) < n) ++bits;
    for (int i = 0; i < n; ++i) {
        int r = 0;
        for (int b = 0; b < bits; ++b) r |= ((i >> b) & 1) << (bits - 1 - b);
        _bitReverse[i] = r;
    }
    _work.resize(n);
}

// In-place iterative radix-2 transform of `_work`, already in bit-reversed order.
void FftAnalyzer::Transform() {
    const int n = _size;
    for (int half = 1; half < n; half *= 2) {
        const int stride = n / (2 * half);
        for (int start = 0; start < n; start += 2 * half)
            for (int k = 0; k < half; ++k) {
                std::complex<float> t = _twiddles[std::size_t(k) * stride] * _work[start + half + k];
                _work[start + half + k] = _work[start + k] - t;
                _work[start + k] += t;
            }
    }
}

} // namespace Engine::Audio
