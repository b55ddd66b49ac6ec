/*
 * Registers the Station's room and decoration templates and hands their names to the content
 * creator. Registration stores only builder functions; meshes and materials are attached when a
 * builder runs on a new root. Room meshes are made together on first use and then shared by later
 * rooms, while decorations get theirs through SharedMesh. The names given to the creator are the
 * same constants used for registering, which is what links the two steps.
 */
#include "Content/Levels/Station/StationSceneryTemplates.h"

#include "Content/Levels/Station/StationMaterials.h"
#include "Content/Levels/Station/StationSceneryMeshes.h"
#include "Content/Templates/TemplateParts.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumColorReaction.h"
#include "Effects/SpectrumTransformReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "LevelModules/LevelContents/Room.h"
#include "LevelModules/StationContentCreator.h"

#include <array>
#include <memory>

namespace Korvane::Content {
namespace {

using M = StationSceneryMeshes;
using MeshPtr = std::shared_ptr<Engine::Mesh>;
constexpr float kDecorationClearance = 40.0f; // beyond the road and its walkways

struct RoomMeshes {
    MeshPtr walls, frames, lights, warnings;
};

const RoomMeshes& RoomMeshesOf(int k) {
    // The static is filled once, on the first room built, with all three lengths, so later rooms
    // only copy shared pointers. The count of 3 here and in the registration loop must follow the
    // arrays of names and lengths in the header.
    static const std::array<RoomMeshes, 3> meshes = [] {
        std::array<RoomMeshes, 3> out;
        for (int i = 0; i < 3; ++i) {
            const float l = kStationRoomLengths[i];
            out[std::size_t(i)] = {TemplateParts::ToMesh(M::RoomWalls(l), "Station_RoomWalls"),
                                   TemplateParts::ToMesh(M::RoomFrames(l), "Station_RoomFrames"),
                                   TemplateParts::ToMesh(M::RoomLights(l), "Station_RoomLights"),
                                   TemplateParts::ToMesh(M::RoomWarnings(l), "Station_RoomWarnings")};
        }
        return out;
    }();
    return meshes[std::size_t(k)];
}

void BuildRoom(Engine::GameObject& root, int k) {
    auto& room = root.AddComponent<LevelModules::LevelContents::Room>();
    room.coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
    // Width and height are the full octagon diameter, 240, and the depth is the same length that
    // the meshes of index k were built from. Room 1, for example, is 240 by 240 by 320.
    room.size = {2 * M::kRoomRadius, 2 * M::kRoomRadius, kStationRoomLengths[k]};
    const RoomMeshes& meshes = RoomMeshesOf(k);
    TemplateParts::MeshChild(root, "Walls", meshes.walls, StationMaterials::Steel());
    TemplateParts::MeshChild(root, "Frames", meshes.frames, StationMaterials::DarkSteel());
    auto& lights = TemplateParts::MeshChild(root, "Lights", meshes.lights, StationMaterials::PanelLight());
    TemplateParts::Glow(lights, {1.3f, 1.1f, 0.8f}, {3.2f, 2.7f, 1.9f}, 6.0f);
    auto& warnings = TemplateParts::MeshChild(root, "Warnings", meshes.warnings, StationMaterials::Warning());
    TemplateParts::Glow(warnings, {1.4f, 0.8f, 0.06f}, {4.5f, 2.7f, 0.25f}, 10.0f);
}

// A decoration: a steel body and its orange lights, which flare with the music.
template <MeshUtils::MeshData_f (*Body)(), MeshUtils::MeshData_f (*Light)()>
void BuildDecoration(Engine::GameObject& root, const char* name) {
    TemplateParts::SceneryRoot(root, kDecorationClearance);
    const std::string n(name);
    TemplateParts::MeshChild(root, "Body", TemplateParts::SharedMesh<Body>((n + "_Body").c_str()), StationMaterials::DarkSteel());
    auto& light = TemplateParts::MeshChild(root, "Light", TemplateParts::SharedMesh<Light>((n + "_Light").c_str()),
                                           StationMaterials::Warning());
    TemplateParts::Glow(light, {0.8f, 0.45f, 0.04f}, {4.0f, 2.4f, 0.25f}, 12.0f);
}

} // namespace

void RegisterStationSceneryTemplates() {
    for (int k = 0; k < 3; ++k)
        Engine::Templates::Register(kStationRoomTemplates[k], [k](Engine::GameObject& root) { BuildRoom(root, k); });
    Engine::Templates::Register(kStationCrateTemplate, [](Engine::GameObject& root) {
        BuildDecoration<M::CrateBody, M::CrateStripes>(root, kStationCrateTemplate);
    });
    Engine::Templates::Register(kStationAntennaTemplate, [](Engine::GameObject& root) {
        BuildDecoration<M::AntennaBody, M::AntennaLight>(root, kStationAntennaTemplate);
        // Child 0 is the Body. Adding another child ahead of it in BuildDecoration would make that
        // one spin instead. The light stays still, which does not show as an offset because it is
        // centred on the same axis.
        auto& spin = root.transform().GetChild(0)->gameObject().AddComponent<Effects::SpectrumTransformReaction>();
        spin.axis = {0, 1, 0}; // the dish turns faster on loud passages
        spin.coeff = 60.0f;
        spin.randRotationDirection = true;
    });
    Engine::Templates::Register(kStationCablesTemplate, [](Engine::GameObject& root) {
        BuildDecoration<M::CablesBody, M::CablesLight>(root, kStationCablesTemplate);
    });
}

void SetStationScenery(LevelModules::StationContentCreator& creator) {
    // Clearing first means a repeated call does not list the rooms twice; the decorations are
    // replaced by assignment.
    creator.rooms_prefabs.clear();
    for (const char* room : kStationRoomTemplates) creator.rooms_prefabs.push_back({room});
    creator.roomOffset = 40; // gaps open onto space between rooms
    creator.decorations = {{kStationCrateTemplate}, {kStationAntennaTemplate}, {kStationCablesTemplate}};
    // Stays inside the flat walls, which are about 110.9 from the centre, leaving roughly 16 for
    // the size of the decoration itself.
    creator.decorationMaxRadius = 95;
}

} // namespace Korvane::Content
