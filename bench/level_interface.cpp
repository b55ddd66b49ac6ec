// The level interface's cost per frame: the module's phases, display, pause menu and end screen
// updating, then the canvas laying out, drawing and dispatching pointers through Dear ImGui (no GPU:
// the draw lists are built, not rendered), at 1280x720.
#include "Content/Registration.h"
#include "Content/Themes.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "Engine/Core/World.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/UI/FontLibrary.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <imgui.h>


using BenchSupport::allocations;

namespace {

void BM_LevelInterfaceFrame(benchmark::State& state) {
    ImGuiContext* context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {1280, 720};
    Engine::FontLibrary::Load(*io.Fonts, Engine::DataFolders::Assets() / "fonts");
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    Engine::World& world = Engine::World::Get();
    world.renderPhase = [] {
        ImGui::NewFrame();
        Engine::World::Get().DispatchOnGUI();
        ImGui::Render();
    };
    Korvane::Content::RegisterLevelInterfaceTemplates();
    Engine::Templates::Instantiate(Korvane::Content::kLevelInterfaceTemplate);
    for (int i = 0; i < 120; ++i) world.Frame(1.0 / 60.0); // past the intro, buffers grown
    io.MousePos = {640, 360};

    const long before = allocations.load();
    for (auto _ : state) world.Frame(1.0 / 60.0);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    state.counters["vertices"] = static_cast<double>(ImGui::GetDrawData()->TotalVtxCount);

    world.Reset();
    world.renderPhase = nullptr;
    Engine::FontLibrary::Clear(*io.Fonts);
    ImGui::DestroyContext(context);
}
BENCHMARK(BM_LevelInterfaceFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
