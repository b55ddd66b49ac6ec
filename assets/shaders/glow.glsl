// Thin glowing strips (rails, rings): emissive colour brightest along the middle of u, added to
// what is behind; the bloom turns it into a halo.
#pragma blend additive
#pragma zwrite off
#pragma cull off
#pragma queue 3000
#include "common.glsl"
#pragma default _Color 0 2 3 1
uniform vec4 _Color;
uniform float _Pulse;
// A car's underglow fades with the car's dissolve (see car.glsl); nothing else sets these.
#pragma default _Dissolve 10
uniform float _Dissolve;
uniform float _UseDissolve;

#include "strip_vertex.glsl"

#ifdef FRAGMENT
in vec2 v_UV;
in vec3 v_WorldPos;
layout(location = 0) out vec4 fragColor;
void main() {
    float across = 1.0 - abs(v_UV.x * 2.0 - 1.0);
    float core = across * across;
    float fog = FogFactor(v_WorldPos);
    float shown = _UseDissolve > 0.5 ? clamp(_Dissolve * 0.1, 0.0, 1.0) : 1.0;
    fragColor = vec4(_Color.rgb * core * (1.0 + _Pulse) * fog * shown, 1.0);
}
#endif
