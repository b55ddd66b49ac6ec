/*
 * Collects a car's enabled parts at start, paints its bodies and disks from the save, and derives
 * the glow from the body colour then on show. Saved hex strings pass through SavedColor to the Set
 * methods, which hand the colour to each part's own setter. The order in Start matters: the lists
 * must be filled before painting, and painting must be done before BodyColor reads the result
 * back.
 */
#include "Effects/CarColorSetter.h"

#include "Characters/SplineCar.h"
#include "Effects/EngineParticle.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Math/ColorUtility.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "PlayerInfo/PlayerStorage.h"

#include <algorithm>

namespace Korvane::Effects {
namespace {

// A part that is disabled at the time of the search stays out of the list, even if it is enabled
// later.
template <class T>
std::vector<Engine::Ref<T>> Find(const Engine::GameObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found);
    std::vector<Engine::Ref<T>> refs;
    for (T* t : found)
        if (t->enabled()) refs.emplace_back(t);
    return refs;
}

// Reaches every mesh renderer found below the root, not just the listed parts, so it overwrites
// the same property where a part's own setter has written it.
void SetBackEmission(const Engine::GameObject& root, const glm::vec4& col) {
    std::vector<Engine::MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers);
    for (Engine::MeshRenderer* r : renderers)
        if (Engine::Material* m = r->material()) m->SetColor("_BackEmissionCol", col);
}

// Reads the colour back from the first part's material, not from the save, so a car without a
// saved colour still reports one. A missing part, renderer or material gives an empty result.
template <class Part>
std::optional<glm::vec4> FirstColor(const std::vector<Engine::Ref<Part>>& parts) {
    Part* first = parts.empty() ? nullptr : parts.front().get();
    Engine::MeshRenderer* renderer = first ? first->MeshRendererColorSetter.MeshRenderer.get() : nullptr;
    Engine::Material* m = renderer ? renderer->material() : nullptr;
    if (!m) return std::nullopt;
    return m->GetColor("_MainCol");
}

} // namespace

std::optional<glm::vec4> CarColorSetter::BodyColor() const { return FirstColor(Bodies); }

std::optional<glm::vec4> CarColorSetter::DiskColor() const { return FirstColor(Disks); }

// On failure `col` keeps its old value, so callers must check the result before using it.
bool CarColorSetter::HexToColor(const std::string& hex, glm::vec4& col) {
    auto parsed = Engine::ColorUtility::TryParseHtmlString("#" + hex);
    if (parsed) col = *parsed;
    return parsed.has_value();
}

std::optional<glm::vec4> CarColorSetter::SavedColor(const std::string& key) const {
    const std::string* saved = PlayerInfo::PlayerStorage::CurrData().charactersInfo.TryGetValue(key);
    glm::vec4 col;
    // `col` has no value until the parse succeeds; a missing key and an unreadable colour both end
    // here with an empty result.
    if (!saved || !HexToColor(*saved, col)) return std::nullopt;
    return col;
}

void CarColorSetter::SetBodyColor(const glm::vec4& col) {
    for (auto& body : Bodies)
        if (body) body->MeshRendererColorSetter.SetColor(col);
    // The parts' setters reach only the bodies; this carries the colour to the car's other mesh
    // renderers as well.
    SetBackEmission(gameObject(), col);
}

void CarColorSetter::SetDisksColor(const glm::vec4& col) {
    for (auto& disk : Disks)
        if (disk) disk->MeshRendererColorSetter.SetColor(col);
}

void CarColorSetter::LoadColors() {
    UpdateBodyColors();
    UpdateDisksColors();
}

void CarColorSetter::UpdateBodyColors() {
    if (Characters::SplineCar* car = Car.get())
        if (auto col = SavedColor(BodyColorKey(car->Codename))) SetBodyColor(*col);
}

void CarColorSetter::UpdateDisksColors() {
    if (Characters::SplineCar* car = Car.get())
        if (auto col = SavedColor(DiskColorKey(car->Codename))) SetDisksColor(*col);
}

void CarColorSetter::Start() {
    Car = GetComponent<Characters::SplineCar>();
    Bodies = Find<ColoredCarBody>(gameObject());
    Glasses = Find<ColoredCarGlass>(gameObject());
    Spoilers = Find<ColoredCarSpoiler>(gameObject());
    Disks = Find<ColoredCarWheelDisk>(gameObject());
    Tires = Find<ColoredCarWheelTire>(gameObject());
    EngineParticles = Find<EngineParticle>(gameObject());
    UpdateBodyColors();
    UpdateDisksColors();

    if (const auto body = BodyColor()) {
        const glm::vec4 c = *body;
        // Scaled to full brightness; a black body has no hue to brighten and stays black.
        const float peak = std::max({c.r, c.g, c.b});
        // Dividing by the largest channel keeps the hue: (0.2, 0.4, 0.1) has peak 0.4 and becomes
        // (0.5, 1, 0.25).
        const glm::vec4 n = peak > 0.0f ? glm::vec4(c.r / peak, c.g / peak, c.b / peak, 1.0f) : glm::vec4(0, 0, 0, 1);
        for (auto& particle : EngineParticles)
            if (particle) {
                particle->SetColor("_MainCol", c);
                particle->SetColor("_EmissionCol", n * 0.8f);
            }
        // Must come after the painting above, because the body and disk setters write this
        // property too.
        SetBackEmission(gameObject(), n * 0.9f);
    }
    initialized_ = true;
}

} // namespace Korvane::Effects
