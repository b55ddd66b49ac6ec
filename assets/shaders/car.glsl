// Car paint: flat low-poly facets lit by the one light with a glossy sheen, a rim glow in the
// body's bright colour along the silhouette (_BackEmissionCol) and self emission for lights
// (_EmissionCol, above 1 so bloom picks it up). The parameter names are the colour setter's.
#include "common.glsl"
#include "lighting.glsl"
#pragma default _MainCol 1 1 1 1
#pragma default _RimPower 3.5
uniform vec4 _MainCol;
uniform vec4 _BackEmissionCol;
uniform vec4 _EmissionCol;
uniform float _Glossiness;
uniform float _RimPower;

#ifdef VERTEX
out vec3 v_Normal;
out vec3 v_WorldPos;
void main() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = _NormalMatrix * a_Normal;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_Normal;
in vec3 v_WorldPos;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 n = normalize(v_Normal);
    vec3 v = normalize(_WorldSpaceCameraPos - v_WorldPos);
    // A sky-and-ground ambient: upward facets catch more of it, so the shape reads in the dark.
    vec3 c = SunLight(_MainCol.rgb, n, v_WorldPos, _Glossiness, 0.6 + 0.4 * n.y);
    float rim = pow(1.0 - max(dot(n, v), 0.0), _RimPower);
    c += _BackEmissionCol.rgb * rim + _EmissionCol.rgb;
    c = mix(_FogColor.rgb, c, FogFactor(v_WorldPos));
    fragColor = vec4(c, _MainCol.a);
}
#endif
