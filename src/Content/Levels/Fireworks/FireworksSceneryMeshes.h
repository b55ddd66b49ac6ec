#pragma once
#include "MeshUtils/MeshData_f.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Korvane::Content {

// The Fireworks theme's arcs of light bulbs, built in code in the xy plane across the road (the
// track runs along z), standing on y = 0. Each arc is a dark frame of poles and wires and its bulbs,
// coloured per vertex in a repeating run of festival colours.
struct FireworksSceneryMeshes {
    static constexpr float kArchRadius = 30.0f;   // over the road (±16) and its kerbs
    static constexpr float kGateHalfWidth = 28.0f;
    static constexpr float kGateHeight = 27.0f;

    struct Arc {
        MeshUtils::MeshData_f frame; // poles and wires, flat-shaded
        MeshUtils::MeshData_f bulbs; // small faceted bulbs with their colours
        std::vector<glm::vec3> burstPoints; // where its fireworks go up
    };
    // Two round strings of bulbs, one inside the other, on a thin arch with a pole at each foot.
    static Arc RoundArch();
    // Two tall poles joined at the top by a bar of bulbs, with three garlands sagging between them.
    static Arc GarlandGate();
};

} // namespace Korvane::Content
