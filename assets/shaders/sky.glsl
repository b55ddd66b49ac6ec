// A night sky behind everything: a gradient from the horizon colour to the zenith colour, a field
// of small stars and a thin nebula band along a tilted great circle.
#pragma ztest off
#pragma zwrite off
#pragma cull off
uniform mat4 _InvMatrixVP;
uniform vec3 _WorldSpaceCameraPos;
uniform vec4 _HorizonColor;
uniform vec4 _ZenithColor;
uniform vec4 _NebulaColor;
uniform vec4 _NebulaAxis;     // xyz: normal of the band's plane
uniform float _StarDensity;   // fraction of sky cells holding a star
uniform float _StarBrightness;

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

float Stars(vec3 dir, float scale) {
    vec3 p = dir * scale;
    vec3 cell = floor(p);
    float h = Hash(cell);
    if (h > _StarDensity) return 0.0;
    vec3 centre = cell + 0.5 + (vec3(Hash(cell + 7.1), Hash(cell + 3.3), Hash(cell + 5.7)) - 0.5) * 0.6;
    float d = length(p - centre);
    float twinkle = 0.75 + 0.25 * sin(h * 200.0);
    return smoothstep(0.22, 0.0, d) * twinkle * (0.4 + 0.6 * h / max(_StarDensity, 1e-4));
}

void main() {
    vec4 far = _InvMatrixVP * vec4(v_NDC, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - _WorldSpaceCameraPos);
    float up = clamp(dir.y, -1.0, 1.0);
    vec3 c = mix(_HorizonColor.rgb, _ZenithColor.rgb, smoothstep(-0.05, 0.75, up));
    vec3 axis = normalize(_NebulaAxis.xyz + vec3(1e-5));
    float band = exp(-pow(dot(dir, axis) * 6.0, 2.0));
    float clouds = Noise(dir * 6.0) * 0.6 + Noise(dir * 17.0) * 0.4;
    c += _NebulaColor.rgb * band * clouds * clouds * 1.6;
    float stars = Stars(dir, 180.0) + Stars(dir, 90.0) * 0.7;
    c += vec3(stars) * _StarBrightness * (0.4 + 0.6 * smoothstep(-0.1, 0.4, up)) * (1.0 + band);
    fragColor = vec4(c, 1.0);
}
#endif
