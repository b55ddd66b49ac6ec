/*
 * Holds the building steps that the content templates share. SharedMesh in the header runs ToMesh
 * once per generator function, and MeshChild then gives that one mesh to each instance's filter.
 * SceneryRoot prepares a root for placement, while Glow adds a colour reaction to an object that
 * draws.
 */
#include "Content/Templates/TemplateParts.h"

#include "CoordinatesAnchor/CoordsTr.h"
#include "Effects/SpectrumColorReaction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "Engine/Render/MeshRenderer.h"
#include "LevelModules/LevelContents/LevelContentObj.h"

namespace Korvane::Content {

// Through SharedMesh, the name passed on the first call stays with the mesh; later names are
// ignored.
std::shared_ptr<Engine::Mesh> TemplateParts::ToMesh(const MeshUtils::MeshData_f& md, const char* name) {
    std::shared_ptr<Engine::Mesh> mesh = md.ToMesh();
    mesh->SetName(name);
    mesh->RecalculateBounds();
    return mesh;
}

Engine::GameObject& TemplateParts::MeshChild(Engine::GameObject& root, const char* name,
                                             const std::shared_ptr<Engine::Mesh>& mesh,
                                             std::shared_ptr<Engine::Material> material) {
    auto& child = Engine::GameObject::Create(name);
    // Parented before the caller sets a local position, so an offset such as the gem's 2.6 is
    // measured from the root.
    child.transform().SetParent(&root.transform(), false);
    child.AddComponent<Engine::MeshFilter>().mesh = mesh;
    child.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return child;
}

LevelModules::LevelContents::LevelContentObj& TemplateParts::SceneryRoot(Engine::GameObject& root, float radius) {
    auto& obj = root.AddComponent<LevelModules::LevelContents::LevelContentObj>();
    obj.coordsGoComponent = &root.AddComponent<CoordinatesAnchor::CoordsTr>();
    obj.radius = radius;
    return obj;
}

Effects::SpectrumColorReaction& TemplateParts::Glow(Engine::GameObject& go, glm::vec3 calm, glm::vec3 loud, float lerpSpeed,
                                                    const char* colorName) {
    auto& reaction = go.AddComponent<Effects::SpectrumColorReaction>();
    // Colour runs from calm at 0 to loud at 1; the single alpha key holds alpha at 1 throughout.
    reaction.gradient = Engine::Gradient({{calm, 0.0f}, {loud, 1.0f}}, {{1.0f, 0.0f}});
    reaction.colorName = colorName;
    reaction.lerpSpeed = lerpSpeed;
    return reaction;
}

} // namespace Korvane::Content
