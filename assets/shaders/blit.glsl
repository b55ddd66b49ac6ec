#pragma ztest off
#pragma zwrite off
#pragma cull off
#include "fullscreen.glsl"
#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, v_UV); }
#endif
