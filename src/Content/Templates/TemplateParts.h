#pragma once
#include "MeshUtils/MeshData_f.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class GameObject;
class Material;
class Mesh;
} // namespace Engine

namespace Korvane::Effects {
class SpectrumColorReaction;
}
namespace Korvane::LevelModules::LevelContents {
class LevelContentObj;
}

namespace Korvane::Content {

// Pieces the procedural templates are put together from.
struct TemplateParts {
    // An engine mesh of the data, named, with its bounds.
    static std::shared_ptr<Engine::Mesh> ToMesh(const MeshUtils::MeshData_f& md, const char* name);
    // The mesh of `Make()`, built on first use and shared by every instance after.
    template <MeshUtils::MeshData_f (*Make)()>
    static const std::shared_ptr<Engine::Mesh>& SharedMesh(const char* name) {
        static const std::shared_ptr<Engine::Mesh> mesh = ToMesh(Make(), name);
        return mesh;
    }
    // A child of `root` drawing `mesh` with `material`.
    static Engine::GameObject& MeshChild(Engine::GameObject& root, const char* name, const std::shared_ptr<Engine::Mesh>& mesh,
                                         std::shared_ptr<Engine::Material> material);
    // Makes `root` a piece of scenery: a plain content object with the coordinate component its creator
    // places it by, keeping `radius` clear of the track's centre line.
    static LevelModules::LevelContents::LevelContentObj& SceneryRoot(Engine::GameObject& root, float radius = 0.0f);
    // The colour `colorName` follows the loudness: `calm` in silence, `loud` on a drop (HDR, so bloom flares).
    static Effects::SpectrumColorReaction& Glow(Engine::GameObject& go, glm::vec3 calm, glm::vec3 loud, float lerpSpeed,
                                                const char* colorName = "_Color");
};

} // namespace Korvane::Content
