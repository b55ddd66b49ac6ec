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
out vec2 v_NDC;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_NDC = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_NDC;
layout(location = 0) out vec4 fragColor;

vec3 ViewDirection() {
    vec4 far = _InvMatrixVP * vec4(v_NDC, 1.0, 1.0);
    return normalize(far.xyz / far.w - _WorldSpaceCameraPos);
}

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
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
