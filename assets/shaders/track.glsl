// A track strip: a dark, slightly glossy surface with emissive edge lines across u, a faint grid
// (lines across u and dashes along v) so speed reads, lit by the one light and fogged. `_Pulse`
// (0..1, the music) brightens the glow. With MATTE defined (track_matte.glsl) the surface has no
// gloss and no edge lines, and their terms are not computed at all (wide floors).
#include "common.glsl"
#pragma default _Color 0.03 0.03 0.06 1
#pragma default _EdgeColor 0 2.5 3 1
#pragma default _GridColor 0.15 0.3 0.6 1
#pragma default _EdgeWidth 0.04
#pragma default _GridLinesU 8
#pragma default _GridLinesV 16
#pragma default _Glossiness 0.6
uniform vec4 _Color;
uniform vec4 _EdgeColor;
uniform vec4 _GridColor;
uniform float _EdgeWidth;   // in u, at each side
uniform float _GridLinesU;  // lines along the strip (0: none)
uniform float _GridLinesV;  // cross dashes per segment (0: none)
uniform float _Glossiness;
uniform float _Pulse;
uniform vec3 _LightDir; // of unit length
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;

#include "surface_vertex.glsl"

#ifdef FRAGMENT
in vec3 v_Normal;
in vec3 v_WorldPos;
in vec2 v_UV;
layout(location = 0) out vec4 fragColor;

// 1 on a line of width `w` (in cells) repeating every cell, anti-aliased by screen-space derivatives.
float Lines(float x, float w) {
    float d = abs(fract(x + 0.5) - 0.5);
    float aa = fwidth(x) * 1.5;
    return 1.0 - smoothstep(w - aa, w + aa, d);
}

void main() {
    vec3 n = normalize(v_Normal);
    vec3 l = -_LightDir;
    float diffuse = max(dot(n, l), 0.0);
    vec3 c = _Color.rgb * (_AmbientColor.rgb + _LightColor.rgb * diffuse);
#ifdef MATTE
    const float edge = 0.0;
#else
    vec3 v = normalize(_WorldSpaceCameraPos - v_WorldPos);
    float specular = pow(max(dot(n, normalize(l + v)), 0.0), mix(8.0, 96.0, _Glossiness)) * _Glossiness;
    // A grazing sheen: the road catches the glow of the sky towards the horizon.
    float fresnel = pow(1.0 - max(dot(n, v), 0.0), 4.0) * _Glossiness;
    c += _LightColor.rgb * specular * 0.4 + _FogColor.rgb * fresnel * 0.6;

    float edgeDist = min(v_UV.x, 1.0 - v_UV.x);
    float edge = 1.0 - smoothstep(_EdgeWidth * 0.6, _EdgeWidth, edgeDist);
    float glow = 1.0 + _Pulse * 1.5;
    c += _EdgeColor.rgb * edge * glow;
#endif

    float grid = 0.0;
    if (_GridLinesU > 0.0) grid = max(grid, Lines(v_UV.x * _GridLinesU, 0.02));
    if (_GridLinesV > 0.0) grid = max(grid, Lines(v_UV.y * _GridLinesV, 0.03));
    c += _GridColor.rgb * grid * (1.0 - edge) * (0.6 + 0.4 * _Pulse);

    c = mix(_FogColor.rgb, c, FogFactor(v_WorldPos));
    fragColor = vec4(c, 1.0);
}
#endif
