// The spike terrain: dark faceted spikes lit by the one light, a glowing rim under every top that
// pulses with the music (`_TopColor`, driven by the chunk's colour reaction), faded out towards the
// edge of the window around the observer and into the fog.
#include "common.glsl"
#include "lighting.glsl"
#pragma default _Color 0.01 0.02 0.012 1
#pragma default _TopColor 0.2 1.6 0.5 1
#pragma default _EdgeColor 0.5 1.0 0.6 1
#pragma default _BottomHei -100
#pragma default _FadeRadius0 300
#pragma default _FadeRadius1 400
#pragma default _FadeHeight 30
uniform vec4 _Color;
uniform vec4 _TopColor;     // the rim under each top
uniform vec4 _EdgeColor;    // the top faces' faint sheen
uniform float _BottomHei;   // the tips' height in the chunk
uniform float _FadeRadius0; // full terrain inside, nothing beyond _FadeRadius1 (from the observer, in x and z)
uniform float _FadeRadius1;
uniform float _FadeHeight;  // how far down a spike's side the rim reaches
uniform vec4 _ObserverRelativePos;

#ifdef VERTEX
out vec3 v_Normal;
out vec3 v_WorldPos;
out vec3 v_Local;
out float v_Below; // 0 at a top vertex, the spike's depth at its tip
void main() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Local = a_Position;
    v_Normal = _NormalMatrix * a_Normal;
    v_Below = a_Position.y > _BottomHei + 0.5 ? 0.0 : 1.0;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_Normal;
in vec3 v_WorldPos;
in vec3 v_Local;
in float v_Below;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 n = normalize(v_Normal);
    vec3 c = SunLight(_Color.rgb, n, v_WorldPos, 0.6, 1.0);
    float top = smoothstep(0.6, 0.9, abs(n.y));
    // Below the top edge on the sides: v_Below runs from 0 at the top to 1 at the tip, some 60 units
    // above the bottom to the bottom; the rim reaches _FadeHeight units down.
    float depth = v_Below * (60.0 - _BottomHei);
    float rim = (1.0 - top) * exp(-depth / max(_FadeHeight, 0.01));
    // Higher tops shine brighter: the field reads as a landscape, not a carpet.
    float lift = clamp((v_Local.y - _ObserverRelativePos.y) / 120.0 + 1.0, 0.15, 1.0);
    c += _TopColor.rgb * (rim * 0.55 + top * 0.05 * lift) + _EdgeColor.rgb * top * 0.03;
    float d = length(v_Local.xz - _ObserverRelativePos.xz);
    float fade = 1.0 - smoothstep(_FadeRadius0, _FadeRadius1, d);
    c = mix(_FogColor.rgb, c, FogFactor(v_WorldPos) * fade);
    fragColor = vec4(c, 1.0);
}
#endif
