// One directional light, ambient, a soft specular sheen and emission; fogged.
#include "common.glsl"
#pragma default _Color 1 1 1 1
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _Glossiness;
uniform sampler2D _MainTex;
uniform vec3 _LightDir;      // direction the light travels, world space
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;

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
    vec3 n = normalize(v_Normal);
    vec3 l = -normalize(_LightDir);
    vec3 v = normalize(_WorldSpaceCameraPos - v_WorldPos);
    vec4 albedo = _Color * v_Color * texture(_MainTex, v_UV);
    float diffuse = max(dot(n, l), 0.0);
    float spec = pow(max(dot(n, normalize(l + v)), 0.0), mix(8.0, 128.0, _Glossiness)) * _Glossiness;
    vec3 c = albedo.rgb * (_AmbientColor.rgb + _LightColor.rgb * diffuse) + _LightColor.rgb * spec + _EmissionColor.rgb;
    c = mix(_FogColor.rgb, c, FogFactor(v_WorldPos));
    fragColor = vec4(c, albedo.a);
}
#endif
