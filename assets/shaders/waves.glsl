// Two wave sheets in one surface: heights `_HeiMult0` and `_HeiMult1` follow the music at two speeds,
// the waves scroll with `_ZOffset`; a faint grid glows on the crests.
#include "common.glsl"
#include "lighting.glsl"
#pragma default _Color 0.01 0.03 0.015 1
#pragma default _GridColor 0.1 0.9 0.3 1
#pragma default _WaveHeight 18
#pragma default _WaveLength 140
uniform vec4 _Color;
uniform vec4 _GridColor;
uniform float _HeiMult0;
uniform float _HeiMult1;
uniform float _ZOffset;
uniform float _WaveHeight;
uniform float _WaveLength;

#ifdef VERTEX
out vec3 v_WorldPos;
out vec3 v_Normal;
out float v_Crest;
out vec2 v_Grid;
float Height(vec2 xz) {
    float k = 6.2831853 / _WaveLength;
    float z = xz.y + _ZOffset;
    float a = sin(xz.x * k * 0.7 + z * k) * _HeiMult0;
    float b = sin(-xz.x * k * 1.3 + z * k * 0.6 + 1.7) * _HeiMult1;
    return (a + b) * _WaveHeight * 0.5;
}
void main() {
    vec3 p = a_Position;
    float h = Height(p.xz);
    vec3 dx = vec3(1.0, Height(p.xz + vec2(1.0, 0.0)) - h, 0.0);
    vec3 dz = vec3(0.0, Height(p.xz + vec2(0.0, 1.0)) - h, 1.0);
    p.y += h;
    v_Normal = normalize(_NormalMatrix * cross(dz, dx));
    v_Crest = h / max(_WaveHeight, 1e-3);
    v_Grid = (a_Position.xz + vec2(0.0, _ZOffset)) / 40.0;
    vec4 world = _ObjectToWorld * vec4(p, 1.0);
    v_WorldPos = world.xyz;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_WorldPos;
in vec3 v_Normal;
in float v_Crest;
in vec2 v_Grid;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 c = SunLight(_Color.rgb, normalize(v_Normal), v_WorldPos, 0.5, 1.0);
    vec2 g = abs(fract(v_Grid + 0.5) - 0.5) / fwidth(v_Grid);
    float line = 1.0 - clamp(min(g.x, g.y) - 0.5, 0.0, 1.0);
    c += _GridColor.rgb * line * clamp(0.3 + v_Crest, 0.1, 1.5);
    fragColor = vec4(mix(_FogColor.rgb, c, FogFactor(v_WorldPos)), 1.0);
}
#endif
