// Shared inputs of scene shaders: the per-draw matrices, the camera, time and fog.
#if defined(INSTANCED) && defined(VERTEX)
// Copies of one mesh in one draw: each copy's matrix is a vertex attribute (slots 5 to 8).
layout(location = 5) in mat4 a_ObjectToWorld;
#define _ObjectToWorld a_ObjectToWorld
#define _NormalMatrix transpose(inverse(mat3(a_ObjectToWorld)))
#else
uniform mat4 _ObjectToWorld;
uniform mat3 _NormalMatrix;
#endif
uniform mat4 _MatrixVP;
uniform vec3 _WorldSpaceCameraPos;
uniform vec4 _Time;        // t/20, t, 2t, 3t
uniform vec4 _FogColor;
uniform vec4 _FogParams;   // start, end, 1 / (end - start), enabled (0/1)

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_Tangent;
#endif

// 1 near the camera, 0 at the fog's end: the far world fades into the fog colour instead of popping.
float FogFactor(vec3 worldPos) {
    float d = distance(worldPos, _WorldSpaceCameraPos);
    float f = clamp((_FogParams.y - d) * _FogParams.z, 0.0, 1.0);
    return mix(1.0, f * f, _FogParams.w);
}
