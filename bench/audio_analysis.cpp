// Decoding and whole-track analysis of a generated five-minute 44.1 kHz stereo track, as a level
// runs them, next to FFTW doing the same 2048-point transforms.
//   KORVANE_BENCH_THREADS (default 2): worker threads allowed to the pool.
#include "Engine/Audio/Decoder.h"
#include "MathUtils/FFT.h"
#include "SoundUtils/LevelTrackAnalysis.h"
#include "SoundUtils/TrackAnalyzer.h"
#include "Synth/Song.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>
#include <tbb/global_control.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kRate = 44100;
constexpr std::uint32_t kFrames = kRate * 300;
constexpr int kFft = SoundUtils::LevelTrackAnalysis::kFftSize;

struct Track {
    Synth::Pcm pcm;
    std::string mp3;
    SoundUtils::PcmData View() const { return {pcm.samples, pcm.sampleRate, pcm.channels}; }
};

// Two demo songs back to back, cut to exactly five minutes, and the same as an MP3.
const Track& FiveMinuteTrack() {
    static const Track track = [] {
        Track t;
        t.pcm.sampleRate = kRate;
        t.pcm.channels = 2;
        for (const char* id : {"neon-drift", "midnight-circuit", "neon-drift"}) {
            const Synth::Pcm part = Synth::Render(*Synth::FindSong(id), 2);
            t.pcm.samples.insert(t.pcm.samples.end(), part.samples.begin(), part.samples.end());
        }
        t.pcm.samples.resize(std::size_t{kFrames} * 2);
        const auto dir = std::filesystem::temp_directory_path() / ("korvane-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        const std::string wav = (dir / "five-minutes.wav").string();
        t.mp3 = (dir / "five-minutes.mp3").string();
        Synth::WriteWav(t.pcm, wav);
        const std::string command = "ffmpeg -nostdin -v error -y -i '" + wav + "' -c:a libmp3lame -b:a 192k '" + t.mp3 + "'";
        if (std::system(command.c_str()) != 0) std::fprintf(stderr, "bench: MP3 encoding failed\n");
        std::filesystem::remove(wav);
        return t;
    }();
    return track;
}

// The rectified first channel of every window the level analyses, for the transform-only runs.
const std::vector<std::vector<std::complex<float>>>& Windows() {
    static const auto windows = [] {
        const Track& t = FiveMinuteTrack();
        const int count = SoundUtils::LevelTrackAnalysis::SpectrogramCount(kFrames);
        std::vector<std::vector<std::complex<float>>> w(static_cast<std::size_t>(count), std::vector<std::complex<float>>(kFft));
        for (int i = 0; i < count; ++i) {
            const auto start = std::min<std::int64_t>(static_cast<std::uint32_t>((kFrames - 1.0) * (i / (count - 1.0))), kFrames - kFft);
            for (int j = 0; j < kFft; ++j)
                w[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = {std::fabs(t.pcm.samples[static_cast<std::size_t>(2 * (start + j))] / 32768.0f), 0.0f};
        }
        return w;
    }();
    return windows;
}

void BM_Decode_MP3(benchmark::State& state) {
    const Track& t = FiveMinuteTrack();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Audio::DecodeFile(t.mp3));
}

void BM_AnalyzeTrack(benchmark::State& state) {
    const Track& t = FiveMinuteTrack();
    const int count = SoundUtils::LevelTrackAnalysis::SpectrogramCount(kFrames);
    for (auto _ : state) {
        SoundUtils::TrackAnalyzer::Spectrogram spectrogram;
        std::vector<float> amplitudes;
        SoundUtils::TrackAnalyzer::AnalyzeTrack(t.View(), kFft, SoundUtils::TrackAnalyzer::FFTWindowing::Magic, count, 32,
                                                spectrogram, amplitudes);
        benchmark::DoNotOptimize(spectrogram.data());
    }
}

void BM_Beatmaps(benchmark::State& state) {
    const Track& t = FiveMinuteTrack();
    SoundUtils::TrackAnalyzer::Spectrogram spectrogram;
    std::vector<float> amplitudes;
    SoundUtils::TrackAnalyzer::AnalyzeTrack(t.View(), kFft, SoundUtils::TrackAnalyzer::FFTWindowing::Magic,
                                            SoundUtils::LevelTrackAnalysis::SpectrogramCount(kFrames), 32, spectrogram, amplitudes);
    for (auto _ : state) {
        std::vector<float> low, high;
        SoundUtils::TrackAnalyzer::GetBeatmap(spectrogram, 0, 37, low);
        SoundUtils::TrackAnalyzer::GetBeatmap(spectrogram, 148, 1023, high);
        benchmark::DoNotOptimize(low.data());
    }
}

// The goal: at most 150 ms on two cores.
void BM_AnalysisAndBeatmaps(benchmark::State& state) {
    const Track& t = FiveMinuteTrack();
    for (auto _ : state) benchmark::DoNotOptimize(SoundUtils::LevelTrackAnalysis::Analyze(t.View()));
}

// The goal: at most 0.7 s on two cores, and as close to BM_Decode_MP3 as can be: the level's
// analysis decodes the file block by block while the transforms of the previous blocks run.
void BM_DecodeAndAnalysis_MP3(benchmark::State& state) {
    const Track& t = FiveMinuteTrack();
    for (auto _ : state) {
        const auto analysis = SoundUtils::LevelTrackAnalysis::AnalyzeFile(t.mp3);
        if (!analysis) {
            state.SkipWithError("decoding failed");
            break;
        }
        benchmark::DoNotOptimize(analysis->beatmap.data());
    }
}

// Every window's transform, on the calling thread or in batches of 31 on the pool.
template <typename Transform>
void TransformAll(bool pooled, Transform&& transform) {
    const auto& windows = Windows();
    static std::vector<std::vector<std::complex<float>>> buffers(31, std::vector<std::complex<float>>(kFft));
    tbb::task_group group;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        auto& buffer = buffers[i % 31];
        std::copy(windows[i].begin(), windows[i].end(), buffer.begin());
        if (!pooled) {
            transform(buffer);
        } else {
            group.run([&buffer, &transform] { transform(buffer); });
            if (i % 31 == 30) group.wait();
        }
    }
    group.wait();
    benchmark::DoNotOptimize(buffers[0].data());
}

void OurTransform(std::vector<std::complex<float>>& b) { MathUtils::FFT::CalculateFFT(b); }

// FFTW's best plan for the size, measured once.
struct FftwTransform {
    std::vector<std::complex<float>> scratch = std::vector<std::complex<float>>(kFft);
    std::unique_ptr<fftwf_plan_s, decltype(&fftwf_destroy_plan)> plan{
        fftwf_plan_dft_1d(kFft, reinterpret_cast<fftwf_complex*>(scratch.data()),
                          reinterpret_cast<fftwf_complex*>(scratch.data()), FFTW_FORWARD, FFTW_MEASURE),
        &fftwf_destroy_plan};
    void operator()(std::vector<std::complex<float>>& b) const {
        auto* d = reinterpret_cast<fftwf_complex*>(b.data());
        fftwf_execute_dft(plan.get(), d, d);
    }
};

// Transforms only, on the calling thread (arg 0) or in batches of 31 on the pool (arg 1).
template <typename Transform>
void RunTransforms(benchmark::State& state, Transform&& transform) {
    for (auto _ : state) TransformAll(state.range(0) != 0, transform);
    state.counters["transforms"] = static_cast<double>(Windows().size());
}

void BM_Transforms_CalculateFFT(benchmark::State& state) { RunTransforms(state, OurTransform); }

void BM_Transforms_FFTW(benchmark::State& state) { RunTransforms(state, FftwTransform{}); }

// The goal: our transforms of the whole batch on one thread within 1.2x of FFTW's. The best of
// interleaved runs, so that a busy machine slows both alike.
void PrintTransformRatio() {
    const FftwTransform fftw;
    auto best = [](auto&& run) {
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    double ours = 1e300, theirs = 1e300;
    for (int round = 0; round < 7; ++round) {
        ours = std::min(ours, best([] { TransformAll(false, OurTransform); }));
        theirs = std::min(theirs, best([&fftw] { TransformAll(false, fftw); }));
    }
    std::printf("FFT batch (%zu transforms of %d points, one thread): ours %.1f ms, FFTW %.1f ms, ratio %.2fx "
                "(goal at most 1.2x)\n",
                Windows().size(), kFft, ours, theirs, ours / theirs);
}

int Threads() {
    const char* env = std::getenv("KORVANE_BENCH_THREADS");
    return env ? std::max(1, std::atoi(env)) : 2;
}

} // namespace

BENCHMARK(BM_Decode_MP3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AnalyzeTrack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Beatmaps)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AnalysisAndBeatmaps)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeAndAnalysis_MP3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Transforms_CalculateFFT)->Arg(0)->Arg(1)->ArgName("pool")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Transforms_FFTW)->Arg(0)->Arg(1)->ArgName("pool")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(Threads()));
    std::fprintf(stderr, "bench: %d worker threads; generating the five-minute track...\n", Threads());
    FiveMinuteTrack();
    Windows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintTransformRatio();
    std::filesystem::remove_all(std::filesystem::path(FiveMinuteTrack().mp3).parent_path());
    return 0;
}
