// What every sky shares: a full-screen triangle at the far plane (depth tested, so it is shaded only
// where the opaque world leaves it open), the view direction of each pixel, and value noise over
// directions.
#pragma ztest on
#pragma zwrite off
#pragma cull off
uniform mat4 _InvMatrixVP;
uniform vec3 _WorldSpaceCameraPos;
uniform vec4 _Time; // t/20, t, 2t, 3t

#ifdef VERTEX
// The pixel's point on the far plane, in homogeneous world coordinates: linear across the screen,
// so it is worked out at the corners and interpolated instead of transformed per pixel.
out vec4 v_Far;
out vec2 v_UV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_Far = _InvMatrixVP * vec4(p, 1.0, 1.0);
    v_UV = p * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec4 v_Far;
in vec2 v_UV;
layout(location = 0) out vec4 fragColor;

vec3 ViewDirection() { return normalize(v_Far.xyz / v_Far.w - _WorldSpaceCameraPos); }

// Hash's last step on its scaled coordinates.
float HashOf(float x, float y, float z) { return fract(x * y * z * (x + y + z)); }

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return HashOf(p.x, p.y, p.z);
}

// Value noise. The eight corners' hashes share their per-axis first steps (the same values Hash
// works out for each corner, computed once per axis).
float Noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    vec3 a = fract(i * 0.3183099 + 0.1) * 17.0;
    vec3 b = fract((i + 1.0) * 0.3183099 + 0.1) * 17.0;
    return mix(mix(mix(HashOf(a.x, a.y, a.z), HashOf(b.x, a.y, a.z), f.x), mix(HashOf(a.x, b.y, a.z), HashOf(b.x, b.y, a.z), f.x), f.y),
               mix(mix(HashOf(a.x, a.y, b.z), HashOf(b.x, a.y, b.z), f.x), mix(HashOf(a.x, b.y, b.z), HashOf(b.x, b.y, b.z), f.x), f.y),
               f.z);
}

// Small round stars in `density` of the cells of a grid of `scale` cells per unit direction.
float Stars(vec3 dir, float scale, float density) {
    vec3 p = dir * scale;
    vec3 cell = floor(p);
    float h = Hash(cell);
    if (h > density) return 0.0;
    vec3 centre = cell + 0.5 + (vec3(Hash(cell + 7.1), Hash(cell + 3.3), Hash(cell + 5.7)) - 0.5) * 0.6;
    float d = length(p - centre);
    float twinkle = 0.75 + 0.25 * sin(h * 200.0);
    return smoothstep(0.22, 0.0, d) * twinkle * (0.4 + 0.6 * h / max(density, 1e-4));
}

// Azimuth of a direction in turns (0..1).
float Azimuth(vec3 dir) { return atan(dir.z, dir.x) * 0.15915494 + 0.5; }
#endif
