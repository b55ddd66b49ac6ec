// Colour times texture times vertex colour, fogged. Lines, particles and glowing strips use it with
// an additive or alpha blend set on the material.
#include "common.glsl"
#pragma default _Color 1 1 1 1
uniform vec4 _Color;
uniform sampler2D _MainTex;

#include "vertex_colored.glsl"

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_WorldPos;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = _Color * v_Color * texture(_MainTex, v_UV);
    float fog = FogFactor(v_WorldPos);
    // Additive glow fades to nothing; opaque colour fades into the fog.
    c.rgb = mix(_FogColor.rgb * c.a, c.rgb, fog);
    c.a *= mix(1.0, fog, _FogColor.a);
    fragColor = c;
}
#endif
