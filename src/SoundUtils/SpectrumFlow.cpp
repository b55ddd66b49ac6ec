/*
 * Reads the FFT unit on the player's channel each frame and turns channel 0 into weighted bins and
 * one sum for the observers. Init creates and attaches the unit; while no spectrum can be read,
 * the results keep their last values. With reduced flashing on, limiters are applied to both
 * results last.
 */
#include "SoundUtils/SpectrumFlow.h"

#include "Engine/Audio/System.h"
#include "Engine/Core/Time.h"
#include "SoundUtils/FmodManager.h"

#include <algorithm>
#include <cmath>

namespace SoundUtils {
namespace {

#ifdef __ANDROID__
constexpr bool kMobile = true;
#else
constexpr bool kMobile = false;
#endif

} // namespace

void SpectrumFlow::FFT_struct::GetSpectrumForChannel(int channelIndex, std::span<float> spectrum) const {
    // A missing channel leaves `spectrum` as it was, so the caller goes on with the values it
    // held.
    if (channelIndex < 0 || channelIndex >= numchannels || !spectrum_internal[channelIndex]) return;
    std::copy_n(spectrum_internal[channelIndex], std::min<std::size_t>(std::size_t(std::max(length, 0)), spectrum.size()),
                spectrum.begin());
}

void SpectrumFlow::Init() {
    if (kMobile) mobileDamp = 0.6f;
    Engine::Audio::System* system = FmodManager::fmodSystem;
    if (!system) return;
    spectrumDSP = system->CreateFftDsp();
    system->SetParameterInt(spectrumDSP, Engine::Audio::FftParameter::WindowSize, FFT_SIZE);
    system->SetParameterInt(spectrumDSP, Engine::Audio::FftParameter::WindowType, int(Engine::Audio::FftWindow::Rect));
    system->AddDsp(player ? player->ChannelObj() : Engine::Audio::Channel{}, spectrumDSP);
}

void SpectrumFlow::CreateSpectrum() {
    Engine::Audio::System* system = FmodManager::fmodSystem;
    Engine::Audio::FftSpectrum data;
    if (!player || !system || !system->GetSpectrum(spectrumDSP, data)) return;
    fft_struct.length = data.length;
    fft_struct.numchannels = data.numchannels;
    fft_struct.spectrum_internal = data.spectrum;
    if (spectrum_raw.size() != std::size_t(fft_struct.length)) spectrum_raw.resize(std::size_t(fft_struct.length));
    fft_struct.GetSpectrumForChannel(0, spectrum_raw);

    spectrum_sum = 0;
    // A unit window above 1024 would give more than 512 useful bins; the rest has no place.
    const std::size_t count = std::min(spectrum_raw.size() / 2, spectrum_norm.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Low bins are damped most: the weight is 1.6^-4, about 0.15, at bin 0 and rises to 1 at
        // bin 511.
        const float weight = std::pow(1.6f, float(i) / float(kNormLength - 1) * 4.0f - 4.0f);
        spectrum_norm[i] = spectrum_raw[i] * weight * mobileDamp;
        spectrum_sum += spectrum_norm[i];
    }
    // Only the sum follows the player's volume and `multiplier`; the single bins do not.
    spectrum_sum = spectrum_sum * (player->Volume() * multiplier);
    if (!reduceFlashing) return;
    // Everything that pulses reads these: limited here, no colour or glow flips faster.
    const double now = Engine::Time::unscaledTime();
    // The sum was added up from the bins before this, so it has a limiter of its own. Unscaled
    // time keeps the limit per real second when game time is slowed.
    for (std::size_t i = 0; i < count; ++i) spectrum_norm[i] = normLimiters_[i].Step(spectrum_norm[i], now);
    spectrum_sum = sumLimiter_.Step(spectrum_sum, now);
}

void SpectrumFlow::OnDestroy() {
    // Each level makes a new unit; releasing it keeps restarts from piling them up.
    if (Engine::Audio::System* system = FmodManager::fmodSystem) system->Release(spectrumDSP);
}

} // namespace SoundUtils
