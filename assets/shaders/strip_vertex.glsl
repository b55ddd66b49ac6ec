// The vertex stage of the additive strip shaders (glow, bulbs): world position for the fog, and uv.
#ifdef VERTEX
out vec2 v_UV;
out vec3 v_WorldPos;
void main() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_UV = a_UV;
    gl_Position = _MatrixVP * world;
}
#endif
