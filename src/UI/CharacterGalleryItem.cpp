/*
 * Puts a car's model on the gallery podium and takes it away again. Show creates the model from
 * its template, starts the dissolve effect and places it; Hide starts the opposite dissolve and
 * schedules the destruction. The reference to the current model links the two and is empty while
 * nothing is shown.
 */
#include "UI/CharacterGalleryItem.h"

#include "Characters/SplineRacer.h"
#include "Effects/DisplaceEffect.h"
#include "Effects/EngineParticle.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "UI/CharactersGallery.h"

#include <glm/gtc/quaternion.hpp>

namespace Korvane::UI {

CharacterGalleryItem::CharacterGalleryItem(Engine::TemplateRef car, PlayerInfo::PriceItem item, float showDelaySeconds,
                                           float destroyDelaySeconds)
    : character_(std::move(car)), priceItem(std::move(item)), showDelay(showDelaySeconds), destroyDelay(destroyDelaySeconds) {}

Characters::SplineRacer* CharacterGalleryItem::Character_current() const { return _character_current.get(); }

void CharacterGalleryItem::Show() {
    Engine::GameObject* model = character_.Instantiate();
    auto* racer = model ? model->GetComponent<Characters::SplineRacer>() : nullptr;
    if (!racer) return;
    _character_current = racer;
    if (Effects::DisplaceEffect* effect = racer->DisplaceEffectObj()) {
        // The order matters: the effect is first put in the dissolved state at once, then told to
        // leave it after showDelay, so the car appears gradually instead of popping in.
        effect->SetDetachTriangles(true);
        effect->dissolveCurr = effect->dissolveMin;
        effect->SetDissolveState(true);
        effect->SetDissolveState(false, showDelay);
        effect->useDissolve = 1;
    }
    if (Engine::Transform* podium = gallery_ ? gallery_->podium.get() : nullptr) {
        // Position and rotation are reset relative to the podium, so the car stands at its origin
        // and turns with it; the quaternion takes w first, making this the identity.
        model->transform().SetParent(podium, false);
        model->transform().SetLocalPosition(glm::vec3(0.0f));
        model->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    std::vector<Effects::EngineParticle*> exhausts;
    model->GetComponentsInChildren(exhausts);
    // The exhaust effects are switched off on the displayed car.
    for (Effects::EngineParticle* e : exhausts) e->gameObject().SetActive(false);
}

void CharacterGalleryItem::Hide() {
    Characters::SplineRacer* racer = _character_current.get();
    // Cleared first, so Character_current() is null as soon as hiding starts, although the model
    // lives on for destroyDelay while it dissolves.
    _character_current.reset();
    if (!racer) return;
    if (Effects::DisplaceEffect* effect = racer->DisplaceEffectObj()) effect->SetDissolveState(true);
    Engine::Destroy(racer->gameObject(), destroyDelay);
}

} // namespace Korvane::UI
