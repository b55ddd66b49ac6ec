// A row of spectrum bars: each vertex's red channel is its bar's index into `_Spectrum_512` (packed
// four per vector); a bar's upper edge rises with its value. Additive glow from `_Color` to `_PeakColor`.
#pragma blend additive
#pragma zwrite off
#pragma cull off
#pragma queue 3000
#include "common.glsl"
#pragma default _Color 0.2 1.2 2.0 1
#pragma default _PeakColor 2.6 0.4 2.4 1
#pragma default _HeightScale 1
#pragma default _PeakLevel 20
uniform vec4 _Color;
uniform vec4 _PeakColor;
uniform vec4 _Spectrum_512[128];
uniform float _HeightScale;
uniform float _PeakLevel; // the height drawn in the full peak colour

#ifdef VERTEX
out float v_Level;
out float v_Up;
out vec3 v_WorldPos;
void main() {
    int i = clamp(int(a_Color.r + 0.5), 0, 511);
    float level = _Spectrum_512[i >> 2][i & 3] * _HeightScale;
    vec3 p = a_Position;
    v_Up = p.y > 0.0 ? 1.0 : 0.0;
    p.y = p.y > 0.0 ? p.y * level : 0.0;
    v_Level = level;
    vec4 world = _ObjectToWorld * vec4(p, 1.0);
    v_WorldPos = world.xyz;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in float v_Level;
in float v_Up;
in vec3 v_WorldPos;
layout(location = 0) out vec4 fragColor;
void main() {
    float peak = clamp(v_Level / max(_PeakLevel, 1e-3), 0.0, 1.0);
    // Brightest at the tip of each bar.
    vec3 c = mix(_Color.rgb, _PeakColor.rgb, peak) * (0.25 + 0.75 * v_Up);
    fragColor = vec4(c * FogFactor(v_WorldPos), 1.0);
}
#endif
