/*
 * Builds the 3D scene behind the menu and returns pointers to the parts that the menu works with.
 * Everything hangs under one root object: camera, floor, podium with its turntable, the row of
 * level previews and two walls of light strips. The camera comes first because the walls'
 * animations follow its rotation. It chases a separate follow object, while the viewpoints are
 * bare transforms that are placed here but not linked to it.
 */
#include "Content/Menu/Showroom.h"

#include "Content/Menu/LevelPreviews.h"
#include "Content/Meshes/LowPolyMesh.h"
#include "Engine/Animation/Animator.h"
#include "Content/Templates/TemplateParts.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/Shader.h"
#include "LevelModules/AnimatorPlayByRotation.h"
#include "UIUtils/TransformFollower.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace Korvane::Content {
namespace {

using MaterialPtr = std::shared_ptr<Engine::Material>;

// Makes a new material on each call; to share one, as the floor rings do, keep the pointer and
// pass it again.
MaterialPtr Solid(const char* name, glm::vec4 color, float glossiness, glm::vec4 emission = glm::vec4(0.0f)) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("standard"), name);
    m->SetColor("_Color", color);
    m->SetColor("_EmissionColor", emission);
    m->SetFloat("_Glossiness", glossiness);
    return m;
}

// Colour parts may exceed 1. The camera's bloom threshold is 1.0, so by colour alone the podium
// rim's 2.6 goes over it, while the floor rings' 0.75 stays under.
MaterialPtr GlowLine(const char* name, glm::vec4 color) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("glow"), name);
    m->SetColor("_Color", color);
    return m;
}

// A flat ring strip lying in the xz plane, u across it (0 inside, 1 outside) as the glow shader reads it.
MeshUtils::MeshData_f RingStrip(float radius, float width, float y, int segments) {
    // Lays segments + 1 pairs of points, inner then outer. The last pair repeats the first pair's
    // position so that the texture's v can end at 1 instead of jumping back to 0. With 96 segments
    // that gives 194 points. `segments` must be above zero, as it is a divisor.
    MeshUtils::MeshData_f md;
    std::vector<glm::vec3> v;
    std::vector<glm::vec2> uv;
    std::vector<int> tri;
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 dir(std::cos(a), 0, std::sin(a));
        v.push_back(dir * (radius - width * 0.5f) + glm::vec3(0, y, 0));
        v.push_back(dir * (radius + width * 0.5f) + glm::vec3(0, y, 0));
        const float along = static_cast<float>(i) / static_cast<float>(segments);
        uv.push_back({0, along});
        uv.push_back({1, along});
        // The closing pair has no pair after it, so it starts no triangles.
        if (i == segments) break;
        // Each pair takes two indices. For i = 0 the triangles are 0, 1, 3 and 0, 3, 2, joining
        // the first pair to the second.
        const int k = i * 2;
        tri.insert(tri.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
    }
    // Must come before the move below, since it takes its count from v.
    md.normals = std::vector<glm::vec3>(v.size(), glm::vec3(0, 1, 0));
    md.vertices = std::move(v);
    md.uv = std::move(uv);
    md.triangles = std::move(tri);
    return md;
}

// A straight glowing bar from `a` to `b`, `width` across, facing `normal`.
MeshUtils::MeshData_f Bar(glm::vec3 a, glm::vec3 b, float width, glm::vec3 normal) {
    // The cross product gives the direction of the width, so `a` and `b` must differ and the bar
    // must not run along `normal`, or there is nothing to normalise. For the rail, which runs
    // along x and faces -z, it points up, and a width of 0.08 reaches 0.04 above and below the
    // line.
    const glm::vec3 across = glm::normalize(glm::cross(b - a, normal)) * (width * 0.5f);
    MeshUtils::MeshData_f md;
    md.vertices = std::vector<glm::vec3>{a - across, a + across, b + across, b - across};
    md.normals = std::vector<glm::vec3>(4, normal);
    md.uv = std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    md.triangles = std::vector<int>{0, 1, 2, 0, 2, 3};
    return md;
}

Engine::GameObject& Mesh(Engine::GameObject& parent, const char* name, const MeshUtils::MeshData_f& md, MaterialPtr material) {
    return TemplateParts::MeshChild(parent, name, TemplateParts::ToMesh(md, name), std::move(material));
}

// Makes an empty object whose forward axis points at `lookAt`. The two points must differ and
// should not lie straight above one another, since up is the reference direction. The position is
// set after parenting.
Engine::Transform& View(Engine::GameObject& root, const char* name, glm::vec3 position, glm::vec3 lookAt) {
    auto& go = Engine::GameObject::Create(name);
    go.transform().SetParent(&root.transform(), false);
    go.transform().SetPositionAndRotation(position, Engine::Rotation::LookRotation(lookAt - position, {0, 1, 0}));
    return go.transform();
}

void BuildFloor(Engine::GameObject& root) {
    LowPolyMesh floor;
    floor.Cylinder({0, -0.05f, 0}, {0, 1, 0}, 70.0f, 0.05f, 48);
    Mesh(root, "Floor", floor.ToMeshData(), Solid("Showroom_Floor", {0.03f, 0.03f, 0.07f, 1}, 0.85f));
    // One material is shared by the four rings. Their width grows with the radius, from 0.104 at 6
    // to 0.176 at 24, so the far ones do not thin out as much. They lie at 0.01, just above the
    // floor, to avoid flicker between surfaces at the same height.
    const auto faint = GlowLine("Showroom_FloorRing", {0.12f, 0.45f, 0.75f, 1});
    for (float r : {6.0f, 10.0f, 16.0f, 24.0f})
        Mesh(root, "FloorRing", RingStrip(r, 0.08f + r * 0.004f, 0.01f, 96), faint);
}

void BuildPodium(Engine::GameObject& root, Showroom& s) {
    auto& base = Engine::GameObject::Create("Podium");
    base.transform().SetParent(&root.transform(), false);
    LowPolyMesh plinth;
    plinth.Cylinder({0, 0.2f, 0}, {0, 1, 0}, 3.4f, 0.2f, 32);
    Mesh(base, "Plinth", plinth.ToMeshData(), Solid("Showroom_Plinth", {0.06f, 0.06f, 0.12f, 1}, 0.6f));
    Mesh(base, "PlinthRim", RingStrip(3.45f, 0.12f, 0.41f, 64), GlowLine("Showroom_PodiumRim", {0.4f, 1.8f, 2.6f, 1}));

    // The turntable: a physics body turning about the vertical only.
    auto& table = Engine::GameObject::Create("Turntable");
    table.transform().SetParent(&base.transform(), false);
    table.transform().SetLocalPosition({0, 0.42f, 0});
    // The car shows its nose and flank to the camera at first.
    table.transform().SetLocalRotation(glm::angleAxis(glm::radians(145.0f), glm::vec3(0, 1, 0)));
    LowPolyMesh top;
    top.Cylinder({0, 0.03f, 0}, {0, 1, 0}, 3.0f, 0.03f, 32);
    Mesh(table, "Top", top.ToMeshData(), Solid("Showroom_Turntable", {0.1f, 0.1f, 0.18f, 1}, 0.9f));
    // With 12 segments the ring is a polygon with a corner every 30 degrees, so its turning can be
    // seen; a smooth ring would look still.
    Mesh(table, "Marks", RingStrip(2.7f, 0.05f, 0.07f, 12), GlowLine("Showroom_TurntableMarks", {1.6f, 0.3f, 1.4f, 1}));
    table.AddComponent<Engine::BoxCollider>().size = {6.0f, 0.06f, 6.0f};
    // Gravity is off, and position and tilt are frozen, which leaves spin about the vertical as
    // the one free movement. Angular drag lets a push die away.
    auto& body = table.AddComponent<Engine::Rigidbody>();
    body.useGravity = false;
    body.mass = 4.0f;
    body.angularDrag = 1.6f;
    body.constraints = Engine::RigidbodyConstraints::FreezePosition | Engine::RigidbodyConstraints::FreezeRotationX |
                       Engine::RigidbodyConstraints::FreezeRotationZ;
    // Both point at the turntable, not at the fixed plinth, so a car placed under `podium` turns
    // with it.
    s.podium = &table.transform();
    s.podiumBody = &body;
}

// The gallery slides the container along the row, one preview screen at a time.
void BuildScreensRow(Engine::GameObject& root, Showroom& s) {
    // Two levels keep placing and sliding apart: the row holds the fixed position in the scene,
    // and the container starts at its zero.
    auto& row = Engine::GameObject::Create("Screens");
    row.transform().SetParent(&root.transform(), false);
    row.transform().SetLocalPosition({0, 4.6f, 15.0f});
    auto& container = Engine::GameObject::Create("Container");
    container.transform().SetParent(&row.transform(), false);
    // The sliding part is handed out, not the row. The rail below belongs to the root, so it stays
    // put while the previews move.
    s.screensRow = &container.transform();
    BuildLevelPreviews(container.transform(), Showroom::kRowSpacing);
    // The frame under the row: a long glowing rail the previews slide along.
    Mesh(root, "ScreensRail", Bar({-40, 2.3f, 14.6f}, {40, 2.3f, 14.6f}, 0.08f, {0, 0, -1}),
         GlowLine("Showroom_ScreensRail", {0.4f, 1.6f, 2.4f, 1}));
}

// The strips' heights as the camera turns: low while it looks elsewhere, rising one after another from the
// front of the wall as it swings round to face it (normalised time 1 = looking straight at the wall).
std::shared_ptr<Engine::AnimationClip> StripsRise(int strips) {
    // Strip i starts at 0.6 + 0.015i and needs 0.15 to rise from 0.3 to full height. Strip 0 runs
    // from 0.6 to 0.75 and strip 14 from 0.81 to 0.96, so the 15 strips finish before 1. Up to 17
    // would; strip 17 would end at 1.005. The names must match the wall's children.
    auto clip = std::make_shared<Engine::AnimationClip>();
    for (int i = 0; i < strips; ++i) {
        const float start = 0.6f + 0.015f * static_cast<float>(i);
        clip->bindings.push_back({"Strip" + std::to_string(i), Engine::AnimatedProperty::LocalScaleY,
                                  Engine::AnimationCurve::EaseInOut(start, 0.3f, start + 0.15f, 1.0f)});
    }
    return clip;
}

// A wall of vertical light strips on one side: the backdrop of the track and mode panels. The strips
// wake up when the camera turns to the wall.
void BuildStripWall(Engine::GameObject& root, Engine::Camera& camera, const char* name, float x, glm::vec4 color) {
    // The sign of `x` picks the side, and the strips face the middle of the room. `name` serves
    // both the wall object and its glow material.
    auto& wall = Engine::GameObject::Create(name);
    wall.transform().SetParent(&root.transform(), false);
    LowPolyMesh slab;
    slab.Box({x, 5, 0}, {0.2f, 5, 16});
    Mesh(wall, "Slab", slab.ToMeshData(), Solid("Showroom_Wall", {0.03f, 0.03f, 0.06f, 1}, 0.5f));
    const auto glow = GlowLine(name, color);
    // The slab's inner surface is 0.2 from its centre, so 0.25 puts the strips 0.05 in front of
    // it: at x = 20 they stand at 19.75.
    const float face = x > 0 ? x - 0.25f : x + 0.25f;
    const glm::vec3 normal(x > 0 ? -1.0f : 1.0f, 0, 0);
    constexpr int kStrips = 15;
    for (int i = 0; i < kStrips; ++i) {
        // Centres the row on zero: i runs from 0 to 14, so z goes from -14 to 14 in steps of 2.
        const float z = static_cast<float>(i - kStrips / 2) * 2.0f;
        // Heights vary between 2.5 and 4.5 in a fixed pattern; the middle strip, where the sine is
        // 0, gets 2.5.
        const float h = 2.5f + 2.0f * std::abs(std::sin(static_cast<float>(i - kStrips / 2) * 1.7f));
        // The bar is modelled near its own origin and then moved into place, because the clip
        // scales it in y: this way it shrinks towards the floor. The name is what the clip's
        // binding looks for.
        const std::string strip = "Strip" + std::to_string(i);
        Mesh(wall, strip.c_str(), Bar({0, 0.2f, 0}, {0, 0.2f + h, 0}, 0.12f, normal), glow)
            .transform()
            .SetLocalPosition({face, 0, z});
    }
    auto& animator = wall.AddComponent<Engine::Animator>();
    // The state's name must equal the player's stateName below.
    animator.AddState("Rise", StripsRise(kStrips), 0.0f);
    auto& player = wall.AddComponent<LevelModules::AnimatorPlayByRotation>();
    player.container = &root;
    player.target = &camera.gameObject();
    player.anim = &animator;
    player.stateName = "Rise";
    player.coeff = 0.5f;
    player.cv = {0, 0, 1};      // the container is the showroom itself: its forward is the world's
    player.targVec = -normal;   // the way to the wall, read in the camera's space
}

// The start direction {0, -12, 26} from {0, 14, -26} aims at {0, 2, 0}, just above the podium. The
// follow object is separate from the camera, so whoever moves it sets a goal and the follower
// brings the camera there.
Engine::Camera& BuildCamera(Engine::GameObject& root, Showroom& s) {
    auto& follow = Engine::GameObject::Create("CameraFollow");
    follow.transform().SetParent(&root.transform(), false);
    s.cameraFollow = &follow.transform();

    auto& go = Engine::GameObject::Create("Main Camera");
    go.transform().SetParent(&root.transform(), false);
    // The menu opens with a flight in from high above the showroom.
    go.transform().SetPositionAndRotation({0, 14, -26}, Engine::Rotation::LookRotation({0, -12, 26}, {0, 1, 0}));
    auto& camera = go.AddComponent<Engine::Camera>();
    camera.fieldOfView = 50;
    camera.nearClipPlane = 0.1f;
    camera.farClipPlane = 400;
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    // The same colour as the fog in BuildShowroom, so distant parts fade into the backdrop without
    // an edge. Change both together.
    camera.backgroundColor = {0.01f, 0.008f, 0.03f, 1};
    auto& bloom = go.AddComponent<Engine::Bloom>();
    bloom.intensity = 1.6f;
    bloom.threshold = 1.0f;
    bloom.iterations = 4;
    auto& follower = go.AddComponent<UIUtils::TransformFollower>();
    follower.target = &follow.transform();
    s.camera = &camera;
    return camera;
}

} // namespace

Showroom BuildShowroom() {
    using Engine::RenderSettings;
    // These settings are global, so the reset comes first; run later, it would wipe the values set
    // below.
    RenderSettings::Reset();
    RenderSettings::skybox = nullptr;
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.01f, 0.008f, 0.03f, 1};
    RenderSettings::fogStartDistance = 20;
    RenderSettings::fogEndDistance = 70;
    RenderSettings::ambientLight = {0.18f, 0.16f, 0.3f, 1};
    RenderSettings::lightDirection = {0.3f, -1.0f, 0.5f};
    RenderSettings::lightColor = {0.95f, 0.92f, 1.0f, 1};

    // Filled in step by step by the builders and returned by value. It holds pointers into the
    // scene, so they are good only as long as those objects exist.
    Showroom s;
    auto& root = Engine::GameObject::Create("Showroom");
    Engine::Camera& camera = BuildCamera(root, s);
    BuildFloor(root);
    BuildPodium(root, s);
    BuildScreensRow(root, s);
    BuildStripWall(root, camera, "TracksWall", 20.0f, {0.3f, 1.4f, 2.4f, 1});
    BuildStripWall(root, camera, "ModesWall", -20.0f, {2.2f, 0.3f, 1.8f, 1});

    // The targets match what was built above: the podium at the centre, the previews at z = 15,
    // and the walls at x = 20 for tracks and x = -20 for modes. Moving one of those means moving
    // its view as well.
    s.characterView = &View(root, "CharacterView", {0.0f, 2.3f, -7.6f}, {0.0f, 1.25f, 0.0f});
    s.levelsView = &View(root, "LevelsView", {0.0f, 4.6f, 3.0f}, {0.0f, 4.4f, 15.0f});
    s.trackSourceView = &View(root, "TrackSourceView", {-2.0f, 3.2f, -4.0f}, {20.0f, 3.6f, 6.0f});
    s.localTracksView = &View(root, "LocalTracksView", {4.0f, 3.4f, 0.0f}, {20.0f, 3.6f, 0.0f});
    s.modeView = &View(root, "ModeView", {-4.0f, 3.4f, 0.0f}, {-20.0f, 3.6f, 0.0f});
    return s;
}

} // namespace Korvane::Content
