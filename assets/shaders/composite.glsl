// The frame's last step: the HDR image plus the camera's glow (when its bloom is the last effect),
// tone mapped to the display.
#pragma ztest off
#pragma zwrite off
#pragma cull off
#pragma default _BloomIntensity 0
#include "fullscreen.glsl"
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _BloomTex;
uniform float _BloomIntensity;
uniform float _Exposure;

// Filmic curve (fitted ACES): highlights roll off instead of clipping to flat white.
vec3 ToneMap(vec3 x) {
    const float a = 2.51, b = 0.03, c = 2.43, d = 0.59, e = 0.14;
    return clamp((x * (a * x + b)) / (x * (c * x + d) + e), 0.0, 1.0);
}

void main() {
    vec3 c = texture(_MainTex, v_UV).rgb + texture(_BloomTex, v_UV).rgb * _BloomIntensity;
    fragColor = vec4(ToneMap(c * _Exposure), 1.0);
}
#endif
