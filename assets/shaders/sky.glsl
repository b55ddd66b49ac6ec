// A night sky behind everything: a gradient from the horizon colour to the zenith colour, a field
// of small stars and a thin nebula band along a tilted great circle. The gradient and the nebula's
// clouds are smooth: they are worked out on the sky's quarter-size layer (pass 0, with the band's
// strength in alpha), the stars at full size (pass 1).
#pragma passes 2
#include "sky_common.glsl"
uniform vec4 _HorizonColor;
uniform vec4 _ZenithColor;
uniform vec4 _NebulaColor;
uniform vec4 _NebulaAxis;     // xyz: normal of the band's plane
uniform float _StarDensity;   // fraction of sky cells holding a star
uniform float _StarBrightness;

#ifdef FRAGMENT
#if PASS == 0
void main() {
    vec3 dir = ViewDirection();
    float up = clamp(dir.y, -1.0, 1.0);
    vec3 c = mix(_HorizonColor.rgb, _ZenithColor.rgb, smoothstep(-0.05, 0.75, up));
    vec3 axis = normalize(_NebulaAxis.xyz + vec3(1e-5));
    float band = exp(-pow(dot(dir, axis) * 6.0, 2.0));
    // Away from the band the clouds would add under a twentieth of a level: their noise is skipped there.
    if (band > 1e-4) {
        float clouds = Noise(dir * 6.0) * 0.6 + Noise(dir * 17.0) * 0.4;
        c += _NebulaColor.rgb * band * clouds * clouds * 1.6;
    }
    fragColor = vec4(c, band);
}
#else
uniform sampler2D _MainTex; // the layer
void main() {
    vec3 dir = ViewDirection();
    float up = clamp(dir.y, -1.0, 1.0);
    vec4 layer = texture(_MainTex, v_UV);
    float stars = Stars(dir, 180.0, _StarDensity) + Stars(dir, 90.0, _StarDensity) * 0.7;
    vec3 c = layer.rgb + vec3(stars) * _StarBrightness * (0.4 + 0.6 * smoothstep(-0.1, 0.4, up)) * (1.0 + layer.a);
    fragColor = vec4(c, 1.0);
}
#endif
#endif
