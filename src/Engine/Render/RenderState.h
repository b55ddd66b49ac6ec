#pragma once

namespace Engine {

enum class BlendMode { Off, Alpha, Additive, Premultiplied };
enum class CullMode { Off, Back, Front };

// Fixed-function state a material draws with. Shaders give the defaults (#pragma lines), materials
// may override them.
struct RenderState {
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    bool zWrite = true;
    bool zTest = true;
    int renderQueue = 2000; // below 2500 opaque (front to back), from 2500 transparent (back to front)

    bool transparent() const { return renderQueue >= 2500; }
    bool operator==(const RenderState&) const = default;

    void Apply() const; // sets the GL state (what differs from the last state applied)
    // The GL state was changed behind Apply's back: the next Apply sets everything.
    static void Forget();
};

} // namespace Engine
