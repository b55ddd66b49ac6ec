// The vertex stage of the lit surface shaders: world position (light, fog), normal and uv.
#ifdef VERTEX
out vec3 v_Normal;
out vec3 v_WorldPos;
out vec2 v_UV;
void main() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_WorldPos = world.xyz;
    v_Normal = _NormalMatrix * a_Normal;
    v_UV = a_UV;
    gl_Position = _MatrixVP * world;
}
#endif
