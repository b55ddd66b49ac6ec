// Concentric spectrum arcs around the camera: each band's top edge rises with the spectrum bins its
// radius and angle pick (`_Spectrum_512`, packed four per vector), glowing additively.
#pragma blend additive
#pragma zwrite off
#pragma cull off
#pragma queue 3000
#include "common.glsl"
#pragma default _Color 0.15 1.4 0.45 1
#pragma default _PeakColor 2.2 3.0 2.2 1
#pragma default _Radius_min 240
#pragma default _Radius_max 1400
#pragma default _HeightScale 400
#pragma default _FillingAngle 200
uniform vec4 _Color;
uniform vec4 _PeakColor;
uniform vec4 _Spectrum_512[128];
uniform float _Radius_min;
uniform float _Radius_max;
uniform float _HeightScale;
uniform float _FillingAngle; // degrees each arc covers
uniform float _Pulse;
uniform vec4 _Offset;        // the coordinate system's offset: the dashes stay put as the world re-centres

#ifdef VERTEX
out float v_Level;
out float v_Along;
out vec3 v_WorldPos;
float Bin(int i) { return _Spectrum_512[i >> 2][i & 3]; }
void main() {
    vec3 p = a_Position;
    float radius = length(p.xz);
    float t = clamp((radius - _Radius_min) / max(_Radius_max - _Radius_min, 1.0), 0.0, 1.0);
    float angle = degrees(atan(p.x, p.z));
    float side = clamp(abs(angle) / (_FillingAngle * 0.5), 0.0, 1.0);
    // The bass sits straight ahead on the inner arcs; higher bins spread outwards and sideways.
    int bin = clamp(int((t * 0.6 + side * 0.4) * 320.0), 0, 511);
    float level = Bin(bin);
    if (p.y > 0.5) p.y += level * _HeightScale;
    v_Level = level;
    v_Along = angle;
    vec4 world = _ObjectToWorld * vec4(p, 1.0);
    v_WorldPos = world.xyz;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in float v_Level;
in float v_Along;
in vec3 v_WorldPos;
layout(location = 0) out vec4 fragColor;
void main() {
    float peak = clamp(v_Level * 6.0, 0.0, 1.0);
    vec3 c = mix(_Color.rgb, _PeakColor.rgb, peak) * (0.35 + 0.65 * peak + _Pulse * 0.5);
    float fog = clamp(FogFactor(v_WorldPos) + 0.35, 0.0, 1.0);
    fragColor = vec4(c * fog, 1.0);
}
#endif
