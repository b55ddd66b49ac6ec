// A lit checker floor: cells across u and along v, alternating between two pairs of colours (the
// pairs swap from row to row, so four colours tile the ground), thin light seams between cells.
// `_Pulse` (0..1, the music) lifts the seams.
#include "common.glsl"
#include "lighting.glsl"
#pragma default _CellsU 40
#pragma default _CellsV 4
#pragma default _SeamColor 1 1 1 1
uniform vec4 _ColorA;
uniform vec4 _ColorB;
uniform vec4 _ColorC;
uniform vec4 _ColorD;
uniform vec4 _SeamColor;
uniform float _CellsU;
uniform float _CellsV;
uniform float _Pulse;

#include "surface_vertex.glsl"

#ifdef FRAGMENT
in vec3 v_Normal;
in vec3 v_WorldPos;
in vec2 v_UV;
layout(location = 0) out vec4 fragColor;
void main() {
    vec2 cell = v_UV * vec2(_CellsU, _CellsV);
    vec2 index = floor(cell);
    bool odd = mod(index.x + index.y, 2.0) > 0.5;
    bool oddRow = mod(index.y, 2.0) > 0.5;
    vec3 albedo = oddRow ? (odd ? _ColorC.rgb : _ColorD.rgb) : (odd ? _ColorA.rgb : _ColorB.rgb);
    vec2 d = abs(fract(cell) - 0.5);
    vec2 aa = fwidth(cell) * 1.5;
    float seam = max(1.0 - smoothstep(0.0, 0.03 + aa.x, 0.5 - d.x), 1.0 - smoothstep(0.0, 0.03 + aa.y, 0.5 - d.y));
    vec3 c = SunLight(albedo, normalize(v_Normal), v_WorldPos, 0.1, 1.0);
    c = mix(c, _SeamColor.rgb * (1.0 + _Pulse * 0.6), seam * 0.8);
    c = mix(_FogColor.rgb, c, FogFactor(v_WorldPos));
    fragColor = vec4(c, 1.0);
}
#endif
