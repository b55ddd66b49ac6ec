// The Vega track of a four-minute song scrolling past at 1280x720 under the offscreen GL driver
// (llvmpipe when there is no GPU), with the segment window of the level (15 s ahead, 15 s behind).
// Each iteration is one frame: the world's update (segment creation included), the render pipeline
// (sky, eight strips, bloom, tone mapping) and the buffer swap.
// One run per quality level (3 high .. 0 minimal): the level's segments, camera precision, bloom
// chain and fog distance, as the settings' quality list sets them.
// Counters: main-thread CPU time per frame (update + submission), frame time (wall, GPU work
// finished each frame), frames per second, draw calls, copies drawn by instanced draws, triangles,
// full-screen passes (all of them, and those at full resolution; pass_screens: the pixels they
// shade, in screens), live segments.
// bench/render_before_after.sh runs this against an older commit's build in one session.
//   KORVANE_BENCH_THREADS (default 2): rasteriser threads of llvmpipe (LP_NUM_THREADS).
//   KORVANE_BENCH_FRAMES=DIR: also writes the frame after the run as DIR/quality-N.png (what is measured).
//   Run it pinned to two cores for the two-core figure: taskset -c 0,1 bench/bench_render_track
#include "Content/Levels/Vega/VegaTrack.h"
#include "Engine/App/Window.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/ScreenCapture.h"
#include "LevelModules/TrackSegment.h"
#include "Managers/QualityManager.h"
#include "Logic/TrackPreview.h"
#include "Logic/VegaLevelLogic.h"
#include "SoundUtils/LevelTrackAnalysis.h"
#include "Synth/Song.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kSongSeconds = 240;

double CpuSeconds(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
// Every thread's: the rasteriser's threads do most of a frame's work under llvmpipe. On a busy
// machine this, unlike the wall time, does not grow with the other processes' load.
double ProcessCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

// Counters an older engine may not have yet: this file also builds against the commit a change is
// measured against (bench/render_before_after.sh), where they read -1.
template <typename Stats> double FullResolutionPasses(const Stats& s) {
    if constexpr (requires { s.fullResolutionPasses; }) return s.fullResolutionPasses;
    else return -1.0;
}
template <typename Stats> double PassScreens(const Stats& s) {
    if constexpr (requires { s.passPixels; }) return s.passPixels;
    else return -1.0;
}
template <typename Stats> double InstancedCopies(const Stats& s) {
    if constexpr (requires { s.instancedCopies; }) return s.instancedCopies;
    else return -1.0;
}

// Two demo songs back to back, cut to four minutes, analysed as a level does.
std::vector<float> FourMinuteEnvelope() {
    Synth::Pcm pcm;
    pcm.sampleRate = 44100;
    pcm.channels = 2;
    for (const char* id : {"neon-drift", "midnight-circuit"}) {
        const Synth::Pcm part = Synth::Render(*Synth::FindSong(id), 2);
        pcm.samples.insert(pcm.samples.end(), part.samples.begin(), part.samples.end());
    }
    pcm.samples.resize(static_cast<std::size_t>(pcm.sampleRate) * kSongSeconds * 2);
    return SoundUtils::LevelTrackAnalysis::Analyze({pcm.samples, pcm.sampleRate, pcm.channels}).amplitudes;
}

int LiveSegments() {
    int n = 0;
    for (const auto& go : Engine::World::Get().objects())
        if (!go->destroyed() && go->GetComponent<Korvane::LevelModules::TrackSegment>()) ++n;
    return n;
}

// The quality is a stored setting: kept in a throwaway home, never the user's.
void UseThrowawayHome() {
    static std::string home;
    if (home.empty()) {
        std::string pattern = "/tmp/korvane-bench-XXXXXX";
        if (::mkdtemp(pattern.data())) home = pattern;
    }
    setenv("KORVANE_HOME", home.c_str(), 1);
}

const char* QualityName(int level) {
    static const char* names[] = {"QualityMinimal", "QualityLow", "QualityMedium", "QualityHigh"};
    return names[level];
}

void BM_VegaTrackScrolling(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    UseThrowawayHome();
    Korvane::Managers::QualityManager::SetQuality(QualityName(level), 3 - level);
    const char* threads = std::getenv("KORVANE_BENCH_THREADS");
    setenv("LP_NUM_THREADS", threads ? threads : "2", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::Log::SetEcho(false);
    Engine::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    std::unique_ptr<Engine::Window> window = Engine::Window::Create(options);
    if (!window) {
        state.SkipWithError("no GL context");
        return;
    }
    Engine::World& world = Engine::World::Get();
    world.Reset();
    Engine::Time::Reset();
    Korvane::Content::RegisterVegaSegmentTemplates();
    Korvane::Content::BuildVegaLook();
    Korvane::Content::BuildVegaTrack();
    auto& preview = Engine::GameObject::Create("TrackPreview").AddComponent<Korvane::Logic::TrackPreview>();
    preview.amplitudes = FourMinuteEnvelope();
    preview.trackValues = Korvane::Logic::VegaLevelLogic::kTrack;

    // Into the song, past the start-up, until the window of segments is full (not drawn: faster).
    for (int i = 0; preview.audioTime() < 40.0; ++i) {
        if (i > 60 * 120) {
            state.SkipWithError("the track preview never started");
            return;
        }
        world.Frame(kFrame);
    }
    double renderCpu = 0.0;
    world.renderPhase = [&renderCpu] {
        const double start = ThreadCpuSeconds();
        Engine::RenderTexture::SetScreenSize(kWidth, kHeight);
        Engine::RenderPipeline::RenderFrame();
        renderCpu += ThreadCpuSeconds() - start;
    };
    for (int i = 0; i < 10; ++i) world.Frame(kFrame); // shaders compiled, buffers uploaded
    glFinish();

    renderCpu = 0.0;
    double cpu = 0.0, wall = 0.0, presentCpu = 0.0;
    long frames = 0;
    const double processStart = ProcessCpuSeconds();
    Engine::FrameStats last{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        world.Frame(kFrame);
        last = Engine::Graphics::stats();
        const double presentStart = ThreadCpuSeconds();
        window->Present();
        const double end = ThreadCpuSeconds();
        presentCpu += end - presentStart;
        cpu += end - cpuStart;
        glFinish(); // the frame is done before the next starts: wall time is the whole frame's cost
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    state.counters["cpu_all_threads_ms"] = (ProcessCpuSeconds() - processStart) / frames * 1e3;
    state.counters["cpu_ms_per_frame"] = cpu / frames * 1e3;
    state.counters["cpu_render_ms"] = renderCpu / frames * 1e3;
    state.counters["cpu_present_ms"] = presentCpu / frames * 1e3;
    state.counters["frame_ms"] = wall / frames * 1e3;
    state.counters["fps"] = frames / wall;
    state.counters["draw_calls"] = last.drawCalls;
    state.counters["triangles"] = static_cast<double>(last.triangles);
    state.counters["fullscreen_passes"] = last.fullScreenPasses;
    state.counters["fullres_passes"] = FullResolutionPasses(last);
    state.counters["pass_screens"] = PassScreens(last);
    state.counters["instanced_copies"] = InstancedCopies(last);
    state.counters["live_segments"] = LiveSegments();
    state.counters["audio_s"] = preview.audioTime();
    state.counters["quality"] = level;
    if (const char* dir = std::getenv("KORVANE_BENCH_FRAMES")) {
        world.Frame(kFrame);
        Engine::ScreenCapture::CaptureScreenshot(std::string(dir) + "/quality-" + std::to_string(level) + ".png");
        window->Present();
    }
    world.Reset();
    world.renderPhase = nullptr;
    window.reset();
}

} // namespace

BENCHMARK(BM_VegaTrackScrolling)->ArgName("quality")->Arg(3)->Arg(2)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

BENCHMARK_MAIN();
