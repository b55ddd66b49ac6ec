/*
 * Plans the level's scenery in three passes: decorations during the beat walk, rooms along the
 * control points, then the end wall. Decorations and rooms both go through PlanScenery, which gets
 * a time in seconds, a callback that names the template and one that sets the object's place in
 * the level's coordinates.
 */
#include "LevelModules/StationContentCreator.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "LevelModules/LevelContents/Room.h"
#include "LevelModules/SceneryOffsets.h"

#include <glm/gtc/quaternion.hpp>

namespace Korvane::LevelModules {
using LevelContents::LevelContentObj;
using MathUtils::Vector3d;

namespace {
// The length of a room template along the track, read from the template without waking it.
float RoomLength(const Engine::TemplateRef& prefab) {
    // A template without a room keeps length 0, so CreateRooms then advances by roomOffset alone.
    float length = 0;
    const bool isRoom = Engine::Templates::InspectRoot(prefab.name, [&](Engine::GameObject& root) {
        const auto* room = root.GetComponent<LevelContents::Room>();
        if (room) length = room->size.z;
        return room != nullptr;
    });
    if (!isRoom) Engine::Log::Error("Room template '" + prefab.name + "' has no room on its root");
    return length;
}
} // namespace

void StationContentCreator::PreGenerateContent() {
    CreateTrackObjects();
    CreateRooms();
    CreateEndWall();
}

void StationContentCreator::CreateTrackObjects() {
    const std::vector<float>& beats = BeatMap();
    const float max = LargestBeat();
    BeatWalk([&](int i, float t, float t_sec) {
        // The bar is relative to the loudest beat: with a largest value of 2.0, beats above 0.6
        // get decorations. The check for an empty list comes first because the picker below
        // indexes into it.
        if (!decorations.empty() && beats[std::size_t(i)] > kDecorationShare * max) CreateDecorations(t, t_sec);
    });
}

void StationContentCreator::CreateDecorations(float t, float t_sec) {
    // The spelled-out return type makes the picker hand back the list's own entry; a deduced one
    // would return a copy.
    PlanScenery(
        t_sec, kDecorationLead, kDecorationTail,
        [this]() -> const Engine::TemplateRef& {
            return decorations[std::size_t(Engine::Random::Range(0, int(decorations.size())))];
        },
        [this, t](LevelContentObj& decoration, CoordinatesAnchor::CoordsTr& coordsTr) {
            if (const auto rotation = TrackRotation(t)) coordsTr.SetRotationInCoords(*rotation);
            coordsTr.SetPosInCoords(PointsCreator()->GetPoint(t) +
                                    SceneryOffsets::AroundZ(Vector3d::right, decoration.radius, decorationMaxRadius));
        });
}

void StationContentCreator::CreateRooms() {
    if (rooms_prefabs.empty() || !PointsCreator()) return;
    const std::vector<Vector3d>& points = PointsCreator()->Points();
    if (points.size() < 2) return;
    std::vector<float> lengths;
    // Lengths are read once per template, as the walk below looks one up at every control point.
    for (const auto& prefab : rooms_prefabs) lengths.push_back(RoomLength(prefab));

    struct Planned {
        float t, t_sec;
        int k;
    };
    std::vector<Planned> planned;
    int k = Engine::Random::Range(0, int(rooms_prefabs.size()));
    double sum = 0;
    // Here sum is the depth at which the rooms laid so far end. A room is planned at the first
    // point beyond its own far end: with length 50 and offset 2, at the first points past 52, 104
    // and so on. Adding the size instead of the point's depth keeps the overshoot from
    // accumulating.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float t = float(i) / float(points.size() - 1);
        const double size = lengths[std::size_t(k)] + roomOffset;
        if (points[i].z > sum + size) {
            planned.push_back({t, t * TrackLengthInSec(), k});
            sum += size;
            k = Engine::Random::Range(0, int(rooms_prefabs.size()));
        }
    }
    // Ten planned rooms leave six, four or fewer leave none. Returning early also keeps the
    // unsigned subtraction below from wrapping round.
    if (planned.size() <= std::size_t(kDroppedLastRooms)) return;
    planned.resize(planned.size() - std::size_t(kDroppedLastRooms));
    for (const Planned& room : planned) CreateRoom(room.t, room.t_sec, room.k);
}

// Index k was drawn during planning and has to be the one used here, since the spacing was
// computed from that template's length.
void StationContentCreator::CreateRoom(float t, float t_sec, int k) {
    PlanScenery(t_sec, kRoomLead, kRoomTail, [this, k]() -> const Engine::TemplateRef& { return rooms_prefabs[std::size_t(k)]; },
                [this, t](LevelContentObj&, CoordinatesAnchor::CoordsTr& coordsTr) {
                    coordsTr.SetPosInCoords(PointsCreator()->GetPoint(t));
                    // Upright in the level's axes, rolled at random about its own length.
                    const float roll = glm::radians(Engine::Random::Range(-180.0f, 180.0f));
                    coordsTr.SetRotationInCoords(glm::angleAxis(roll, glm::vec3(0, 0, 1)));
                });
}

} // namespace Korvane::LevelModules
