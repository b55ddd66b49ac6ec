// The track surface without gloss or edge lines (wide floors): see track.glsl.
#define MATTE 1
#include "track.glsl"
