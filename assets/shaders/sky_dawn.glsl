// Dawn over a desert: pale turquoise overhead warming to amber at the horizon, a low sun with a
// wide glow, two rows of flat-topped mesas in the haze, and the sand floor running off to them.
#include "sky_common.glsl"
uniform vec4 _HorizonColor;
uniform vec4 _ZenithColor;
uniform vec4 _SunColor;
uniform vec4 _SunDir;      // xyz: towards the sun
uniform vec4 _MesaColor;
uniform vec4 _MesaLitColor;
uniform vec4 _SandColor;

#ifdef FRAGMENT
// Height (as the direction's y) of a row of mesas along the azimuth `a`: flat tops, steep sides,
// gaps between them.
float Mesas(float a, float cells, float seed) {
    float x = a * cells;
    float cell = floor(x);
    float h = Hash(vec3(cell, seed, 4.2));
    if (h < 0.35) return -1.0;
    float halfWidth = 0.2 + 0.28 * Hash(vec3(cell, seed, 8.9));
    float side = smoothstep(0.0, 1.0, clamp((halfWidth - abs(fract(x) - 0.5)) * 14.0, 0.0, 1.0));
    return (0.012 + 0.045 * h) * side - 0.002 * (1.0 - side);
}

void main() {
    vec3 dir = ViewDirection();
    float up = clamp(dir.y, -1.0, 1.0);
    vec3 sun = normalize(_SunDir.xyz);
    float toSun = max(dot(dir, sun), 0.0);
    vec3 c = mix(_HorizonColor.rgb, _ZenithColor.rgb, smoothstep(0.0, 0.35, up));
    c += _SunColor.rgb * (pow(toSun, 24.0) * 0.3 + pow(toSun, 800.0) * 2.0);
    if (up < 0.0) c = mix(_HorizonColor.rgb, _SandColor.rgb, smoothstep(0.0, -0.12, up));

    float a = Azimuth(dir);
    float far = Mesas(a, 38.0, 1.0);
    if (up < far && up > -0.01) c = mix(_MesaColor.rgb, _HorizonColor.rgb, 0.55);
    float nearTop = Mesas(a + 0.013, 17.0, 2.0) * 1.35;
    if (up < nearTop && up > -0.01) {
        // The sun catches the rim of each plateau.
        float rim = smoothstep(nearTop - 0.004, nearTop, up);
        c = mix(_MesaColor.rgb, _MesaLitColor.rgb, rim * 0.8);
        c = mix(c, _HorizonColor.rgb, 0.2);
    }
    fragColor = vec4(c, 1.0);
}
#endif
