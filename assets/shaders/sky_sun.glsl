// A sky with a sun or a moon: a gradient from the horizon colour up to the zenith colour (and down
// to the ground colour below the horizon), a glow around the disc, optional horizontal bands cut
// out of the disc's lower half (the striped sunset sun), a star field and soft clouds.
#include "sky_common.glsl"
#pragma default _SunDir 0 0.12 1 0
#pragma default _SunSize 0.12
#pragma default _SunStripes 0
#pragma default _StarDensity 0
#pragma default _CloudAmount 0
uniform vec4 _HorizonColor;
uniform vec4 _ZenithColor;
uniform vec4 _GroundColor;
uniform vec4 _SunDir;        // xyz: towards the disc's centre
uniform float _SunSize;      // the disc's angular radius, in radians
uniform vec4 _SunTopColor;   // the disc's colour at its top ...
uniform vec4 _SunBottomColor; // ... and at its bottom
uniform vec4 _SunGlowColor;  // the halo around the disc (the music may brighten it)
uniform float _SunStripes;   // bands cut out of the lower half (0: a whole disc)
uniform float _StarDensity;  // fraction of sky cells holding a star
uniform float _StarBrightness;
uniform vec4 _CloudColor;
uniform float _CloudAmount;  // 0: a clear sky

#ifdef FRAGMENT
void main() {
    vec3 dir = ViewDirection();
    float up = clamp(dir.y, -1.0, 1.0);
    vec3 c = up >= 0.0 ? mix(_HorizonColor.rgb, _ZenithColor.rgb, smoothstep(0.0, 0.7, up))
                       : mix(_HorizonColor.rgb, _GroundColor.rgb, smoothstep(0.0, 0.08, -up));

    if (_StarDensity > 0.0) c += vec3(Stars(dir, 170.0, _StarDensity) + Stars(dir, 85.0, _StarDensity) * 0.7) * _StarBrightness * smoothstep(0.02, 0.35, up);

    if (_CloudAmount > 0.0) {
        // Flat puffs on a dome: the sky's own uv is its direction over its height.
        vec2 uv = dir.xz / max(up + 0.12, 0.05);
        float n = Noise(vec3(uv * 1.4, 0.0) + vec3(_Time.x * 2.0, 0.0, 0.0)) * 0.65 + Noise(vec3(uv * 3.7, 2.0)) * 0.35;
        float puff = smoothstep(1.0 - _CloudAmount, 1.05 - _CloudAmount * 0.5, n) * smoothstep(0.0, 0.12, up);
        c = mix(c, _CloudColor.rgb, puff);
    }

    vec3 sunDir = normalize(_SunDir.xyz);
    float angle = acos(clamp(dot(dir, sunDir), -1.0, 1.0));
    c += _SunGlowColor.rgb * exp(-angle / max(_SunSize, 1e-3) * 1.6) * 0.8;
    // Position on the disc: y from -1 (bottom) to 1 (top), measured against the world's up.
    vec3 sideAxis = normalize(cross(vec3(0.0, 1.0, 0.0), sunDir));
    vec3 upAxis = cross(sunDir, sideAxis);
    float y = dot(dir - sunDir, upAxis) / max(_SunSize, 1e-3);
    float disc = smoothstep(_SunSize, _SunSize * 0.97, angle);
    if (_SunStripes > 0.0 && y < 0.25) {
        // Bands widen towards the bottom, as on an 80s poster.
        float band = fract((0.25 - y) * _SunStripes * 0.5);
        float gap = mix(0.08, 0.55, clamp((0.25 - y) / 1.25, 0.0, 1.0));
        disc *= step(gap, band);
    }
    vec3 sun = mix(_SunBottomColor.rgb, _SunTopColor.rgb, clamp(y * 0.5 + 0.5, 0.0, 1.0));
    c = mix(c, sun, disc * step(-0.02, up));
    fragColor = vec4(c, 1.0);
}
#endif
