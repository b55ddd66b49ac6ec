// A rainy city night: a dark sky lit from below by the city's glow, low clouds taking that light,
// and thin rain streaks falling.
#include "sky_common.glsl"
uniform vec4 _HorizonColor;
uniform vec4 _ZenithColor;
uniform vec4 _CloudColor;
uniform vec4 _RainColor;
uniform float _RainColumns;   // streak columns round the horizon
uniform float _RainSpeed;

#ifdef FRAGMENT
void main() {
    vec3 dir = ViewDirection();
    float up = clamp(dir.y, -1.0, 1.0);
    vec3 c = mix(_HorizonColor.rgb, _ZenithColor.rgb, smoothstep(-0.15, 0.45, up));

    float clouds = Noise(dir * vec3(3.0, 9.0, 3.0) + vec3(_Time.x, 0.0, 0.0)) * 0.65 + Noise(dir * 11.0) * 0.35;
    c += _CloudColor.rgb * clouds * clouds * smoothstep(0.6, 0.05, up) * smoothstep(-0.2, 0.05, up);

    float lon = atan(dir.x, dir.z) / 6.2831853 + 0.5;
    float column = floor(lon * _RainColumns);
    float h = Hash(vec3(column, 1.7, 3.1));
    float fall = fract(up * 3.0 + _Time.y * _RainSpeed * (0.7 + 0.6 * h) + h * 13.0);
    float across = abs(fract(lon * _RainColumns) - 0.5);
    float streak = smoothstep(0.12, 0.0, across) * smoothstep(0.0, 0.02, fall) * smoothstep(0.09, 0.02, fall);
    c += _RainColor.rgb * streak * step(0.55, h);
    fragColor = vec4(c, 1.0);
}
#endif
