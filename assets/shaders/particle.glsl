// Soft round additive sprites (particles, glints): the quad's uv gives the falloff, no texture.
#pragma blend additive
#pragma zwrite off
#pragma cull off
#pragma queue 3000
#include "common.glsl"
#pragma default _Color 1 1 1 1
#pragma default _EmissionCol 1 1 1 1
uniform vec4 _Color;
uniform vec4 _EmissionCol; // a car's exhaust takes its body's glow colour here

#include "vertex_colored.glsl"

#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
in vec3 v_WorldPos;
layout(location = 0) out vec4 fragColor;
void main() {
    float r = length(v_UV * 2.0 - 1.0);
    float falloff = clamp(1.0 - r, 0.0, 1.0);
    falloff *= falloff;
    vec4 c = _Color * v_Color * _EmissionCol;
    fragColor = vec4(c.rgb, c.a * falloff * FogFactor(v_WorldPos));
}
#endif
