#pragma once
#include "MeshUtils/MeshData_f.h"

namespace Korvane::Content {

// The Station theme's scenery, built in code. A room is an octagonal corridor along z from
// -length to 0 (its creator places it where its slot along the track ends), seen from inside;
// decorations stand along y around their origin.
struct StationSceneryMeshes {
    static constexpr float kRoomRadius = 120.0f; // the road wanders up and down inside it
    static constexpr float kPanelLength = 40.0f;

    // Wall panels facing inwards; the two upper side walls are windows to space every other panel.
    static MeshUtils::MeshData_f RoomWalls(float length);
    // Dark steel frames round the corridor at every panel joint.
    static MeshUtils::MeshData_f RoomFrames(float length);
    // White strip lights along the ceiling and the floor corners.
    static MeshUtils::MeshData_f RoomLights(float length);
    // Orange warning rings at both ends.
    static MeshUtils::MeshData_f RoomWarnings(float length);

    static MeshUtils::MeshData_f CrateBody();
    static MeshUtils::MeshData_f CrateStripes();
    static MeshUtils::MeshData_f AntennaBody();
    static MeshUtils::MeshData_f AntennaLight();
    static MeshUtils::MeshData_f CablesBody();
    static MeshUtils::MeshData_f CablesLight();
};

} // namespace Korvane::Content
