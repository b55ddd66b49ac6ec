// Separable Gaussian blur. Pass 0: quarter-size copy (a 4x4 average through bilinear taps);
// pass 1: horizontal 9-tap Gaussian; pass 2: vertical.
#pragma passes 3
#pragma ztest off
#pragma zwrite off
#pragma cull off
#include "fullscreen.glsl"
#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize; // 1/width, 1/height of _MainTex

vec4 Blur(vec2 step) {
    // 9 taps folded into 5 bilinear reads (weights of a sigma-2 kernel).
    const float w0 = 0.2270270270, w1 = 0.3162162162, w2 = 0.0702702703;
    const float o1 = 1.3846153846, o2 = 3.2307692308;
    vec4 s = texture(_MainTex, v_UV) * w0;
    s += (texture(_MainTex, v_UV + step * o1) + texture(_MainTex, v_UV - step * o1)) * w1;
    s += (texture(_MainTex, v_UV + step * o2) + texture(_MainTex, v_UV - step * o2)) * w2;
    return s;
}

void main() {
#if PASS == 0
    vec4 o = _MainTex_TexelSize.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
    fragColor = 0.25 * (texture(_MainTex, v_UV + o.xy) + texture(_MainTex, v_UV + o.zy) +
                        texture(_MainTex, v_UV + o.xw) + texture(_MainTex, v_UV + o.zw));
#elif PASS == 1
    fragColor = Blur(vec2(_MainTex_TexelSize.x, 0.0));
#else
    fragColor = Blur(vec2(0.0, _MainTex_TexelSize.y));
#endif
}
#endif
