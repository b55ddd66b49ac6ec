// A sunset over a flat sea: peach-orange at the horizon through hot pink to purple overhead, a big
// low sun with its halo, thin lit cloud streaks, and below the horizon the dark sea with the sun's
// glittering path on it.
#include "sky_common.glsl"
uniform vec4 _HorizonColor;
uniform vec4 _MidColor;
uniform vec4 _ZenithColor;
uniform vec4 _SunColor;
uniform vec4 _SunDir;      // xyz: towards the sun
uniform vec4 _SeaColor;
uniform vec4 _CloudColor;

#ifdef FRAGMENT
void main() {
    vec3 dir = ViewDirection();
    float up = clamp(dir.y, -1.0, 1.0);
    vec3 sun = normalize(_SunDir.xyz);
    float toSun = max(dot(dir, sun), 0.0);
    vec3 c = mix(_HorizonColor.rgb, _MidColor.rgb, smoothstep(0.02, 0.3, up));
    c = mix(c, _ZenithColor.rgb, smoothstep(0.22, 0.6, up));
    c += _SunColor.rgb * pow(toSun, 24.0) * 0.2; // the halo
    float disc = smoothstep(0.9955, 0.9965, toSun);
    float streaks = Noise(vec3(dir.x * 3.0, up * 55.0, dir.z * 3.0)) * Noise(vec3(dir.x * 9.0, up * 20.0, dir.z * 9.0));
    float cloud = smoothstep(0.3, 0.5, streaks) * smoothstep(0.02, 0.06, up) * (1.0 - smoothstep(0.2, 0.4, up));

    if (up >= 0.0) {
        c = mix(c, _SunColor.rgb * (0.9 + 0.4 * (1.0 - up * 20.0)), disc);
        // Clouds against the sun read dark, away from it they catch its light.
        c = mix(c, _CloudColor.rgb * (0.3 + 0.8 * (1.0 - pow(toSun, 6.0))), cloud * 0.7);
    } else {
        float depth = smoothstep(0.0, -0.25, up);
        c = mix(_HorizonColor.rgb * 0.75, _SeaColor.rgb, depth);
        // The sun's path: a column of glints under the sun, widening towards the viewer.
        float across = abs(dot(normalize(vec3(dir.x, 0.0, dir.z)), normalize(vec3(sun.z, 0.0, -sun.x))));
        float path = exp(-pow(across / (0.02 + 0.5 * -up), 2.0));
        float glints = smoothstep(0.55, 0.8, Noise(vec3(dir.x * 260.0, up * 900.0 + _Time.y * 2.0, dir.z * 260.0)));
        c += _SunColor.rgb * path * (0.25 + glints * 1.5) * (1.0 - depth * 0.6);
    }
    fragColor = vec4(c, 1.0);
}
#endif
