/*
 * Keeps one process-wide record of the current GL context, so that GPU objects can tell whether
 * their handles still belong to it. OnContextCreated has to run with the context current, since it
 * queries an extension and sets the vertex attribute defaults. OnContextDestroyed runs the
 * registered release hooks before it marks the device as gone. The remaining methods read or edit
 * the same record.
 */
#include "Engine/Render/GraphicsDevice.h"

#include "Engine/Core/Log.h"

#include <epoxy/gl.h>

#include <map>

namespace Engine {
namespace {

struct DeviceState {
    GraphicsApi api = GraphicsApi::None;
    bool floatTargets = false;
    std::uint64_t generation = 0;
    int nextHook = 1;
    std::map<int, std::function<void()>> hooks;
};

DeviceState& State() {
    // Never destroyed: GPU objects held in other statics may ask for it during exit.
    static DeviceState& state = *new DeviceState;
    return state;
}

} // namespace

void GraphicsDevice::OnContextCreated(GraphicsApi api) {
    DeviceState& s = State();
    s.api = api;
    // The counter also moves on destruction: the first context is generation 1, and the one after
    // its teardown is 3. A number from an old context therefore does not match a later one.
    ++s.generation;
    s.floatTargets = api == GraphicsApi::OpenGL33 || epoxy_has_gl_extension("GL_EXT_color_buffer_float");
    if (!s.floatTargets)
        Log::Warning("This OpenGL ES context has no EXT_color_buffer_float: the scene is drawn without HDR "
                     "(no tone mapping, no bloom glow), as at a lower graphics quality");
    // Defaults for attributes a mesh does not carry: white colour, up normal, no uv.
    glVertexAttrib4f(1, 0.0f, 1.0f, 0.0f, 0.0f);
    glVertexAttrib4f(2, 0.0f, 0.0f, 0.0f, 0.0f);
    glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib4f(4, 1.0f, 0.0f, 0.0f, 1.0f);
}

void GraphicsDevice::OnContextDestroyed() {
    DeviceState& s = State();
    auto hooks = s.hooks; // a hook may unregister itself
    // The api is still set at this point, so IsLive holds for current objects and the hooks can
    // delete them. The hooks stay registered for the next context.
    for (auto& [id, release] : hooks) release();
    s.api = GraphicsApi::None;
    s.floatTargets = false;
    ++s.generation;
}

bool GraphicsDevice::FloatTargets() { return State().floatTargets && Available(); }
bool GraphicsDevice::Available() { return State().api != GraphicsApi::None; }
GraphicsApi GraphicsDevice::Api() { return State().api; }
std::uint64_t GraphicsDevice::Generation() { return State().generation; }

bool GraphicsDevice::IsLive(std::uint64_t generation) {
    // Zero is what a Mesh holds while it has no GPU objects, so it is refused outright.
    return generation != 0 && Available() && generation == State().generation;
}

int GraphicsDevice::AddReleaseHook(std::function<void()> release) {
    DeviceState& s = State();
    int id = s.nextHook++;
    s.hooks.emplace(id, std::move(release));
    return id;
}

void GraphicsDevice::RemoveReleaseHook(int id) { State().hooks.erase(id); }

std::string GraphicsDevice::Describe() {
    if (!Available()) return "no graphics context";
    auto str = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "?");
    };
    return str(GL_VERSION) + " | " + str(GL_RENDERER);
}

} // namespace Engine
