// A hazy night over a city: navy overhead, a warm glow of streetlight haze over a skyline of dark
// towers with lit windows, a few stars, and fireworks bursting above the roofs. `_BurstColor` (set
// from the music) is the bursts' gain: faint in calm passages, flaring on a drop.
#include "sky_common.glsl"
uniform vec4 _ZenithColor;
uniform vec4 _HazeColor;
uniform vec4 _CityColor;
uniform vec4 _WindowColor;
uniform vec4 _BurstColor;
uniform float _StarDensity;

#ifdef FRAGMENT
vec3 Hue(float h) { return clamp(abs(fract(h + vec3(0.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0) - 1.0, 0.0, 1.0); }

// Roof height (as the direction's y) of the towers along the azimuth `a`, in `cells` columns.
float Roofs(float a, float cells, float seed) {
    float h = Hash(vec3(floor(a * cells), seed, 1.7));
    return 0.01 + 0.06 * h * h + 0.03 * step(0.94, h);
}

float Windows(float a, float up, float cells, float seed) {
    vec2 w = vec2(a * cells * 4.0, up * 240.0);
    vec2 f = fract(w);
    float inside = step(0.25, f.x) * step(f.x, 0.75) * step(0.3, f.y) * step(f.y, 0.7);
    return inside * step(0.7, Hash(vec3(floor(w), seed)));
}

// One firework: a ring of sparks growing and fading from a point over the city ahead (+z).
vec3 Burst(vec3 dir, float k) {
    float period = 2.1 + k * 0.43;
    float tt = _Time.y / period + k * 0.37;
    float n = floor(tt);
    float phase = fract(tt);
    vec3 seed = vec3(n, k, 3.1);
    float az = (Hash(seed) - 0.5) * 2.0;       // within about 60 degrees of +z
    float el = 0.13 + 0.3 * Hash(seed + 1.3);
    vec3 centre = normalize(vec3(sin(az), el, cos(az)));
    vec3 d = dir - centre * dot(dir, centre);
    float dist = length(d);
    if (dot(dir, centre) < 0.9) return vec3(0.0);
    vec3 u = normalize(cross(centre, vec3(0.0, 1.0, 0.0)));
    vec3 v = cross(u, centre);
    float theta = atan(dot(d, v), dot(d, u));
    float r = (0.05 + 0.06 * Hash(seed + 2.9)) * sqrt(phase);
    float width = 0.004 + 0.01 * phase;
    float ring = exp(-pow((dist - r) / width, 2.0));
    float sparks = pow(0.5 + 0.5 * cos(theta * 26.0 + n), 6.0);
    float trails = sparks * smoothstep(0.0, r + 1e-4, dist) * step(dist, r) * 0.35;
    float fade = (1.0 - phase) * (1.0 - phase);
    vec3 colour = mix(vec3(1.0), Hue(Hash(seed + 5.0)), 0.85);
    return colour * fade * (ring * (0.4 + sparks) + trails);
}

void main() {
    vec3 dir = ViewDirection();
    float up = clamp(dir.y, -1.0, 1.0);
    vec3 c = mix(_HazeColor.rgb, _ZenithColor.rgb, smoothstep(0.0, 0.45, up));
    c += _HazeColor.rgb * exp(-max(up, 0.0) * 14.0) * 0.6; // the streetlight glow just above the roofs
    c += vec3(Stars(dir, 150.0, _StarDensity)) * 1.4 * smoothstep(0.15, 0.6, up);
    for (int k = 0; k < 4; ++k) c += Burst(dir, float(k)) * _BurstColor.rgb;

    float a = Azimuth(dir);
    // Two rows of towers: the far one paler in the haze, the near one dark with more lights.
    if (up < Roofs(a, 220.0, 2.0) + 0.015) {
        c = mix(_CityColor.rgb, _HazeColor.rgb, 0.45) + _WindowColor.rgb * Windows(a, up, 220.0, 5.0) * 0.35;
    }
    if (up < Roofs(a, 90.0, 1.0)) {
        c = _CityColor.rgb + _WindowColor.rgb * Windows(a, up, 90.0, 3.0) * (0.6 + 0.4 * Hash(vec3(floor(a * 90.0), 4.0, 2.0)));
    }
    fragColor = vec4(c, 1.0);
}
#endif
