// One directional light, ambient, a soft specular sheen and emission; fogged.
#include "common.glsl"
#include "lighting.glsl"
#pragma default _Color 1 1 1 1
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _Glossiness;
uniform sampler2D _MainTex;

#ifdef VERTEX
out vec3 v_Normal;
out vec3 v_WorldPos;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = _NormalMatrix * a_Normal;
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_Normal;
in vec3 v_WorldPos;
in vec2 v_UV;
in vec4 v_Color;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 albedo = _Color * v_Color * texture(_MainTex, v_UV);
    vec3 c = SunLight(albedo.rgb, normalize(v_Normal), v_WorldPos, _Glossiness, 1.0) + _EmissionColor.rgb;
    c = mix(_FogColor.rgb, c, FogFactor(v_WorldPos));
    fragColor = vec4(c, albedo.a);
}
#endif
