/*
 * Binds each part's colour setter to the mesh renderer on the same object, which has to happen
 * before the first SetColor for the colour to reach a material.
 */
#include "Effects/ColoredCarParts.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/MeshRenderer.h"

namespace Korvane::Effects {

void ColoredCarPart::Awake() { MeshRendererColorSetter.Init(GetComponent<Engine::MeshRenderer>()); }

} // namespace Korvane::Effects
