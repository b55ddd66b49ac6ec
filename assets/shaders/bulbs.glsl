// Strings of light bulbs along a strip: round glowing dots along v, in a repeating run of festival
// colours, drawn additively so the bloom turns each into a small halo.
#pragma blend additive
#pragma zwrite off
#pragma cull off
#pragma queue 3000
#include "common.glsl"
#pragma default _Color 1 1 1 1
#pragma default _BulbsPerUnitV 40
uniform vec4 _Color;          // gain of every bulb (the music drives it)
uniform float _BulbsPerUnitV; // bulbs per unit of v

#include "strip_vertex.glsl"

#ifdef FRAGMENT
in vec2 v_UV;
in vec3 v_WorldPos;
layout(location = 0) out vec4 fragColor;

const vec3 kBulbs[5] = vec3[5](vec3(2.4, 2.0, 1.4), vec3(2.6, 0.35, 0.3), vec3(0.4, 2.2, 0.6), vec3(0.5, 0.8, 2.8),
                               vec3(2.6, 1.6, 0.2));

void main() {
    float along = v_UV.y * _BulbsPerUnitV;
    // Round on screen whatever the spacing: the distance along is measured in strip widths as drawn.
    float acrossRate = length(vec2(dFdx(v_UV.x), dFdy(v_UV.x)));
    float alongRate = max(length(vec2(dFdx(along), dFdy(along))), 1e-6);
    vec2 p = vec2((v_UV.x - 0.5) * 2.0, (fract(along) - 0.5) * 2.0 * acrossRate / alongRate);
    float bulb = clamp(1.0 - length(p), 0.0, 1.0);
    vec3 colour = kBulbs[int(mod(floor(along), 5.0))];
    fragColor = vec4(colour * _Color.rgb * bulb * bulb * FogFactor(v_WorldPos), 1.0);
}
#endif
