#pragma once
#include "Engine/Audio/Channel.h"
#include "Engine/Audio/FftAnalyzer.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "MathUtils/ReversalLimiter.h"
#include "SoundUtils/AudioPlayer.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace SoundUtils {

// The live spectrum of the playing track: taps the player's channel with an FFT unit, and each
// frame weights the unit's spectrum into `spectrum_norm` and sums it into `spectrum_sum`.
// Observers read these fields directly.
class SpectrumFlow : public Engine::Component {
public:
    static constexpr int FFT_SIZE = 1024;
    static constexpr int kNormLength = 512;

    // The unit's spectrum description, as the audio system lays it out.
    struct FFT_struct {
        std::int32_t length = 0;
        std::int32_t numchannels = 0;
        std::array<const float*, Engine::Audio::FftSpectrum::kMaxChannels> spectrum_internal{};

        // Copies `length` values of the channel's spectrum (at most what `spectrum` holds).
        void GetSpectrumForChannel(int channelIndex, std::span<float> spectrum) const;
    };

    // Set by the template or scene that builds it.
    Engine::Ref<AudioPlayer> player;
    float multiplier = 1;

    std::vector<float> spectrum_norm = std::vector<float>(kNormLength, 0.0f);
    std::vector<float> spectrum_raw;
    float spectrum_sum = 0;
    // Held to at most three turns a second, for players who need fewer flashes.
    static inline bool reduceFlashing = false;

    // After the player's sound is set (its channel exists) and before playback starts.
    void Init();
    void CreateSpectrum();

    void Update() override { CreateSpectrum(); }
    void OnDestroy() override;

private:
    Engine::Audio::Dsp spectrumDSP;
    FFT_struct fft_struct;
    float mobileDamp = 1;
    std::vector<MathUtils::ReversalLimiter> normLimiters_ = std::vector<MathUtils::ReversalLimiter>(kNormLength);
    MathUtils::ReversalLimiter sumLimiter_;
};

} // namespace SoundUtils
