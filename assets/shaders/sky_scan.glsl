// Abstract data space: black, a faint lattice of latitude and longitude lines, beams of light
// sweeping round the horizon, a scan line climbing and falling, and scattered white data points.
#include "sky_common.glsl"
uniform vec4 _HorizonColor;
uniform vec4 _ZenithColor;
uniform vec4 _GridColor;
uniform vec4 _BeamColor;
uniform float _GridLines;     // lines per quarter circle
uniform float _BeamCount;
uniform float _BeamSpeed;     // turns per second
uniform float _StarDensity;
uniform float _StarBrightness;

#ifdef FRAGMENT
float Line(float x, float width) {
    float d = abs(fract(x) - 0.5);
    return smoothstep(width, 0.0, 0.5 - d);
}

void main() {
    vec3 dir = ViewDirection();
    float up = clamp(dir.y, -1.0, 1.0);
    vec3 c = mix(_HorizonColor.rgb, _ZenithColor.rgb, smoothstep(-0.1, 0.6, abs(up)));

    float lon = atan(dir.x, dir.z) / 1.5707963;
    float lat = asin(up) / 1.5707963;
    float grid = max(Line(lon * _GridLines, 0.02), Line(lat * _GridLines, 0.02));
    c += _GridColor.rgb * grid * (1.0 - abs(up) * 0.7);

    float beams = 0.0;
    for (int k = 0; k < 8; ++k) {
        if (float(k) >= _BeamCount) break;
        float phase = fract(_Time.y * _BeamSpeed * (k % 2 == 0 ? 1.0 : -0.7) + float(k) / _BeamCount);
        float d = abs(fract(lon / 4.0 - phase + 0.5) - 0.5) * 4.0;
        beams += exp(-d * d * 900.0) * exp(-abs(up) * 2.5);
    }
    float scan = exp(-pow((up - sin(_Time.y * 0.35) * 0.35) * 60.0, 2.0));
    c += _BeamColor.rgb * (beams + scan * 0.6);

    float stars = Stars(dir, 150.0, _StarDensity) + Stars(dir, 60.0, _StarDensity * 0.5);
    c += vec3(stars) * _StarBrightness;
    fragColor = vec4(c, 1.0);
}
#endif
