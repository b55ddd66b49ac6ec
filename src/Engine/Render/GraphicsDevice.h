#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

enum class GraphicsApi { None, OpenGL33, OpenGLES30 };

// The live GL context as the render layer sees it. GPU objects remember the generation they were made
// in, so an object outliving its context never calls into a dead one.
class GraphicsDevice {
public:
    // Called by whoever made the context current (the app's window, a test harness).
    static void OnContextCreated(GraphicsApi api);
    // Called while the context is still current: caches drop their GPU objects first.
    static void OnContextDestroyed();

    static bool Available();
    static GraphicsApi Api();
    static std::uint64_t Generation();
    // True when a GPU object made in `generation` may still be used or deleted.
    static bool IsLive(std::uint64_t generation);
    // Floating-point images can be drawn into: always on desktop GL 3.3, on GL ES only with
    // EXT_color_buffer_float (without it the cameras draw LDR, said once in the log).
    static bool FloatTargets();

    // Caches (shader programs, temporary targets, fallback textures) register a release hook.
    static int AddReleaseHook(std::function<void()> release);
    static void RemoveReleaseHook(int id);

    static std::string Describe(); // version and renderer strings, for the log
};

} // namespace Engine
