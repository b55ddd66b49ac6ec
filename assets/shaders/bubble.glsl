// Round sprites blended over a bright scene (a light theme's particles, where additive light would
// vanish): a soft body of the colour with a brighter rim, like a soap bubble.
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma queue 3000
#include "common.glsl"
#pragma default _Color 1 1 1 1
uniform vec4 _Color;

#include "vertex_colored.glsl"

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_WorldPos;
layout(location = 0) out vec4 fragColor;
void main() {
    float r = length(v_UV * 2.0 - 1.0);
    if (r > 1.0) discard;
    float rim = smoothstep(0.6, 0.95, r) * (1.0 - smoothstep(0.95, 1.0, r));
    vec4 c = _Color * v_Color;
    vec3 rgb = mix(c.rgb, vec3(1.0), rim * 0.7);
    float alpha = c.a * (0.45 + 0.55 * rim) * (1.0 - smoothstep(0.96, 1.0, r));
    rgb = mix(_FogColor.rgb, rgb, FogFactor(v_WorldPos));
    fragColor = vec4(rgb, alpha);
}
#endif
