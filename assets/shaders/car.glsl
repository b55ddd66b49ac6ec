// Car paint: flat low-poly facets lit by the one light with a glossy sheen, a rim glow in the
// body's bright colour along the silhouette (_BackEmissionCol) and self emission for lights
// (_EmissionCol, above 1 so bloom picks it up). The parameter names are the colour setter's.
// Every vertex carries its triangle's centroid (colour) and the triangle's own random direction
// (tangent): _DispCoeff pushes the triangles out along it (a pillar's blow, loud music), and with
// _UseDissolve a sweep along the car's length blows them away and back (_Dissolve: -10 gone,
// 10 whole), their leading edge glowing.
#include "common.glsl"
#include "lighting.glsl"
#pragma default _MainCol 1 1 1 1
#pragma default _RimPower 3.5
#pragma default _Dissolve 10
uniform vec4 _MainCol;
uniform vec4 _BackEmissionCol;
uniform vec4 _EmissionCol;
uniform float _Glossiness;
uniform float _RimPower;
uniform float _DispCoeff;
uniform float _Dissolve;
uniform float _UseDissolve;

#ifdef VERTEX
out vec3 v_Normal;
out vec3 v_WorldPos;
out float v_Away;
void main() {
    vec3 center = a_Color.xyz; // the triangle's centroid
    vec3 direction = a_Tangent.xyz;
    vec3 p = a_Position + direction * (_DispCoeff * 100.0);
    float away = 0.0;
    if (_UseDissolve > 0.5) {
        // Each triangle leaves a little earlier or later than its neighbours.
        float key = center.z + direction.x * 0.9;
        away = clamp((key - _Dissolve * 0.35) / 1.2, 0.0, 1.0);
        p = mix(p, center, away * away) + (direction * 2.5 + vec3(0.0, 1.2, 0.0)) * away;
    }
    v_Away = away;
    vec4 world = _ObjectToWorld * vec4(p, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = _NormalMatrix * a_Normal;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_Normal;
in vec3 v_WorldPos;
in float v_Away;
layout(location = 0) out vec4 fragColor;
void main() {
    if (v_Away >= 0.999) discard;
    vec3 n = normalize(v_Normal);
    vec3 v = normalize(_WorldSpaceCameraPos - v_WorldPos);
    // A sky-and-ground ambient: upward facets catch more of it, so the shape reads in the dark.
    vec3 c = SunLight(_MainCol.rgb, n, v_WorldPos, _Glossiness, 0.6 + 0.4 * n.y);
    float rim = pow(1.0 - max(dot(n, v), 0.0), _RimPower);
    c += _BackEmissionCol.rgb * rim + _EmissionCol.rgb;
    // Triangles on their way glow in the body's bright colour.
    c += (_BackEmissionCol.rgb + vec3(0.3)) * (v_Away > 0.0 ? 2.5 * (1.0 - v_Away) : 0.0);
    c = mix(_FogColor.rgb, c, FogFactor(v_WorldPos));
    fragColor = vec4(c, _MainCol.a);
}
#endif
