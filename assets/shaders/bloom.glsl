// Bloom on a mip chain. Pass 0: keep what is brighter than the threshold (soft knee) while halving;
// pass 1: halve; pass 2: tent upsample of the smaller level added to the level above it;
// pass 3: the image plus the glow times the intensity; pass 4: as pass 2 with four bilinear taps
// (a 3x3 tent over the smaller level's texels), for the widest level, where nine cost most.
#pragma passes 5
#pragma ztest off
#pragma zwrite off
#pragma cull off
#include "fullscreen.glsl"
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _BaseTex;
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
uniform vec4 _MainTex_TexelSize;   // 1/width, 1/height of _MainTex
uniform float _Threshold;
uniform float _Knee;

vec3 Box4(vec2 uv) {
    vec4 o = _MainTex_TexelSize.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
    return 0.25 * (texture(_MainTex, uv + o.xy).rgb + texture(_MainTex, uv + o.zy).rgb +
                   texture(_MainTex, uv + o.xw).rgb + texture(_MainTex, uv + o.zw).rgb);
}

vec3 Tent9(vec2 uv) {
    vec4 d = _MainTex_TexelSize.xyxy * vec4(1.0, 1.0, -1.0, 0.0);
    vec3 s = texture(_MainTex, uv - d.xy).rgb;
    s += texture(_MainTex, uv - d.wy).rgb * 2.0;
    s += texture(_MainTex, uv - d.zy).rgb;
    s += texture(_MainTex, uv + d.zw).rgb * 2.0;
    s += texture(_MainTex, uv).rgb * 4.0;
    s += texture(_MainTex, uv + d.xw).rgb * 2.0;
    s += texture(_MainTex, uv + d.zy).rgb;
    s += texture(_MainTex, uv + d.wy).rgb * 2.0;
    s += texture(_MainTex, uv + d.xy).rgb;
    return s * (1.0 / 16.0);
}

vec3 Tent4(vec2 uv) {
    vec4 d = _MainTex_TexelSize.xyxy * vec4(-0.5, -0.5, 0.5, 0.5);
    return 0.25 * (texture(_MainTex, uv + d.xy).rgb + texture(_MainTex, uv + d.zy).rgb +
                   texture(_MainTex, uv + d.xw).rgb + texture(_MainTex, uv + d.zw).rgb);
}

void main() {
#if PASS == 0
    vec3 c = Box4(v_UV);
    float brightness = max(c.r, max(c.g, c.b));
    float soft = clamp(brightness - _Threshold + _Knee, 0.0, 2.0 * _Knee);
    soft = soft * soft / (4.0 * _Knee + 1e-5);
    float contribution = max(soft, brightness - _Threshold) / max(brightness, 1e-5);
    fragColor = vec4(min(c * contribution, vec3(64.0)), 1.0);
#elif PASS == 1
    fragColor = vec4(Box4(v_UV), 1.0);
#elif PASS == 2
    fragColor = vec4(texture(_BaseTex, v_UV).rgb + Tent9(v_UV), 1.0);
#elif PASS == 4
    fragColor = vec4(texture(_BaseTex, v_UV).rgb + Tent4(v_UV), 1.0);
#else
    vec4 c = texture(_MainTex, v_UV);
    fragColor = vec4(c.rgb + texture(_BloomTex, v_UV).rgb * _BloomIntensity, c.a);
#endif
}
#endif
