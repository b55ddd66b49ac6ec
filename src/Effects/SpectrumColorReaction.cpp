/*
 * Eases a gradient position towards the spectrum's loudness and writes the colour found there into
 * material parameters. Awake looks up the renderer and property id, Start collects the materials
 * and sets a first colour, and Update then moves the position and recolours while a spectrum is
 * set. In target-material mode only the target is coloured.
 */
#include "Effects/SpectrumColorReaction.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"
#include "SoundUtils/SpectrumFlow.h"

#include <algorithm>

namespace Korvane::Effects {

void SpectrumColorReaction::Awake() {
    rend_ = GetComponent<Engine::Renderer>();
    colorID = Engine::PropertyToID(colorName);
}

void SpectrumColorReaction::Start() {
    if (!useTargetMaterial) {
        if (Engine::Renderer* rend = rend_.get()) {
            // The shared material is taken before the renderer makes its own copy, so colouring it
            // reaches every other object that draws with it.
            if (useSharedMaterial) sharedMaterial = rend->sharedMaterial();
            if (rend->material()) materials.push_back(rend->sharedMaterial());
        }
        // Starts at the current loudness instead of easing up from 0.
        if (SoundUtils::SpectrumFlow* flow = _spectrumFlow.get()) t = flow->spectrum_sum * tCoeff;
        SetColor();
    }
}

void SpectrumColorReaction::Update() {
    SoundUtils::SpectrumFlow* flow = _spectrumFlow.get();
    if (!flow) return;
    const float factor = std::clamp(lerpSpeed * float(Engine::Time::deltaTime()), 0.0f, 1.0f);
    // With lerpSpeed 5 and a 0.02 s frame the factor is 0.1, a tenth of the remaining gap; the
    // clamp keeps a long frame from overshooting.
    t = t + (flow->spectrum_sum * tCoeff - t) * factor;
    if (useTargetMaterial || rend_) SetColor();
}

void SpectrumColorReaction::SetColor() {
    const glm::vec4 c = gradient.Evaluate(t) * multiplier;
    if (useTargetMaterial) {
        if (targetMaterial) targetMaterial->parameters().SetColor(colorID, c);
        return;
    }
    for (auto& m : materials) m->parameters().SetColor(colorID, c);
    if (useSharedMaterial && sharedMaterial) sharedMaterial->parameters().SetColor(colorID, c);
}

} // namespace Korvane::Effects
