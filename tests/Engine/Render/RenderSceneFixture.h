#pragma once
#include "OffscreenGL.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Shader.h"

#include <array>
#include <vector>

namespace TestSupport {

// A world with a GL context: a camera and flat coloured squares, pixels read back.
class RenderSceneFixture : public OffscreenGL {
protected:
    void SetUp() override {
        OffscreenGL::SetUp();
        Engine::World::Get().Reset();
        Engine::RenderSettings::Reset();
    }
    void TearDown() override { Engine::World::Get().Reset(); }

    // A camera at the origin looking along +z into a 32x32 target, black background, no HDR.
    Engine::Camera& MakeCamera(bool hdr = false) {
        auto& cam = Engine::GameObject::Create("camera").AddComponent<Engine::Camera>();
        cam.clearFlags = Engine::CameraClearFlags::SolidColor;
        cam.backgroundColor = {0, 0, 0, 1};
        cam.allowHDR = hdr;
        cam.fieldOfView = 60;
        cam.targetTexture = std::make_shared<Engine::RenderTexture>(32, 32, Engine::TextureFormat::RGBA8);
        return cam;
    }

    // A 2x2 square facing the camera (wound clockwise as seen from -z), at `position`.
    Engine::MeshRenderer& MakeSquare(glm::vec3 position, glm::vec4 color) {
        auto& go = Engine::GameObject::Create("square");
        go.transform().SetPosition(position);
        auto mesh = std::make_shared<Engine::Mesh>();
        const std::vector<glm::vec3> v = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        const std::vector<int> t = {0, 1, 2, 0, 2, 3};
        mesh->SetVertices(v);
        mesh->SetTriangles(t);
        mesh->RecalculateBounds();
        go.AddComponent<Engine::MeshFilter>().mesh = mesh;
        auto& r = go.AddComponent<Engine::MeshRenderer>();
        auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("unlit"));
        m->SetColor("_Color", color);
        r.SetSharedMaterial(m);
        return r;
    }

    static std::array<int, 4> Pixel(Engine::RenderTexture& t, int x, int y) {
        const auto px = t.ReadPixels();
        const std::size_t i = (static_cast<std::size_t>(y) * t.width() + x) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
};

} // namespace TestSupport
