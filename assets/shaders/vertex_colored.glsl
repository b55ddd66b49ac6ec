// The vertex stage of the unlit colour shaders: world position for the fog, uv and vertex colour.
#ifdef VERTEX
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_WorldPos;
void main() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = _MatrixVP * world;
}
#endif
