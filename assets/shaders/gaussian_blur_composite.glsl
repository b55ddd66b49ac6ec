// Blurred image "_A" over the sharp source "_B": sharp in the middle of the screen, blurred and
// brightened by "_DofIllum" towards the edges; "_DofOffset" moves the whole picture towards the blur.
#pragma ztest off
#pragma zwrite off
#pragma cull off
#include "fullscreen.glsl"
#ifdef FRAGMENT
uniform sampler2D _A;
uniform sampler2D _B;
uniform float _DofIllum;
uniform float _DofOffset;
void main() {
    float edge = smoothstep(0.15, 0.6, length(v_UV - 0.5));
    float w = clamp(edge + _DofOffset, 0.0, 1.0);
    vec4 sharp = texture(_B, v_UV);
    vec4 blurred = texture(_A, v_UV) * mix(1.0, _DofIllum, w);
    fragColor = vec4(mix(sharp.rgb, blurred.rgb, w), sharp.a);
}
#endif
