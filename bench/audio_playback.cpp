// Playback clocks: four minutes of a track on the virtual clock in 1/60 s frames (with the FFT
// unit the level attaches), and a demo track on SDL's dummy device against the wall clock.
//   KORVANE_BENCH_TRACK: the track for the device run (default: a bundled demo track).
#include "Engine/Audio/System.h"
#include "Engine/Storage/DataFolders.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

using Engine::Audio::Output;
using Engine::Audio::System;
using Engine::Audio::TimeUnit;

// The audio lasts 250 s but only 240 s are played, so the channel does not reach the end of the
// sound. A new System in each iteration starts the position from zero again.
void BM_VirtualClockFourMinutes(benchmark::State& state) {
    const int rate = 44100;
    Engine::Audio::DecodedAudio audio{rate, 2, rate * 250u, std::vector<std::int16_t>(std::size_t(rate) * 250 * 2)};
    // Cheap repeatable samples from 0 to 16383 give the FFT something other than silence: i = 3
    // gives 23757, masked to 7373.
    for (std::size_t i = 0; i < audio.samples.size(); ++i) audio.samples[i] = std::int16_t((i * 7919) & 0x3FFF);
    for (auto _ : state) {
        System system(128, Output::Virtual);
        Engine::Audio::Channel channel = system.PlaySound(system.CreateSound(audio));
        Engine::Audio::Dsp fft = system.CreateFftDsp();
        system.AddDsp(channel, fft);
        Engine::Audio::FftSpectrum spectrum;
        for (int frame = 0; frame < 60 * 240; ++frame) {
            system.AdvanceVirtual(1.0 / 60.0);
            system.GetSpectrum(fft, spectrum); // the level reads it every frame
        }
        // An exact comparison works because one frame is 44100 / 60 = 735 samples, and 14,400
        // frames make 10,584,000, the same as 240 × 44100. Rounding that loses even one sample
        // shows up here.
        if (system.GetPosition(channel, TimeUnit::Pcm) != 240u * rate) state.SkipWithError("position drifted");
    }
}
BENCHMARK(BM_VirtualClockFourMinutes)->Unit(benchmark::kMillisecond);

// The environment variable wins and is not checked here. Otherwise the first regular file in
// directory order is taken, and that order is unspecified. The error code keeps a missing folder
// from throwing, so the loop is just skipped.
std::string DemoTrack() {
    if (const char* track = std::getenv("KORVANE_BENCH_TRACK")) return track;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(Engine::DataFolders::Assets() / "music", ec))
        if (e.is_regular_file()) return e.path().string();
    return "";
}

void BM_DummyDeviceRate(benchmark::State& state) {
    // The last argument 0 keeps a driver the caller has already chosen, so the same run can
    // measure a real device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string track = DemoTrack();
    for (auto _ : state) {
        System system(128, Output::Device);
        if (system.output() != Output::Device) {
            state.SkipWithError("no SDL audio device");
            return;
        }
        Engine::Audio::Sound sound = system.CreateSound(track);
        if (!sound) {
            state.SkipWithError("no demo track");
            return;
        }
        const int rate = system.GetFormat(sound).sampleRate;
        Engine::Audio::Channel channel = system.PlaySound(sound);
        // The position is read just before the clock starts and again just before it stops, so
        // both spans cover the same sleep, however much longer than 3 s it takes.
        std::uint32_t first = system.GetPosition(channel, TimeUnit::Pcm);
        auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        std::uint32_t last = system.GetPosition(channel, TimeUnit::Pcm);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        state.counters["track_rate"] = rate;
        state.counters["device_rate"] = system.outputRate();
        state.counters["played_s"] = double(last - first) / rate;
        state.counters["wall_s"] = wall;
        // 1.0 means the track keeps pace with the wall clock: 132,300 samples at 44,100 Hz are 3 s
        // played, over 3 s of wall time.
        state.counters["speed"] = double(last - first) / rate / wall;
    }
}
// One iteration is enough, since each one sleeps three seconds. The reported time is the one
// handed to SetIterationTime.
BENCHMARK(BM_DummyDeviceRate)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
