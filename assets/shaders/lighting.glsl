// The scene's one directional light and its ambient, with a soft specular sheen.
uniform vec3 _LightDir;      // direction the light travels, world space, of unit length
uniform vec4 _LightColor;
uniform vec4 _AmbientColor;

#ifdef FRAGMENT
// Ambient (scaled by `ambient`) and diffuse light on the albedo, plus the sheen.
vec3 SunLight(vec3 albedo, vec3 n, vec3 worldPos, float glossiness, float ambient) {
    vec3 l = -_LightDir;
    vec3 v = normalize(_WorldSpaceCameraPos - worldPos);
    float diffuse = max(dot(n, l), 0.0);
    float specular = pow(max(dot(n, normalize(l + v)), 0.0), mix(8.0, 128.0, glossiness)) * glossiness;
    return albedo * (_AmbientColor.rgb * ambient + _LightColor.rgb * diffuse) + _LightColor.rgb * specular;
}
#endif
