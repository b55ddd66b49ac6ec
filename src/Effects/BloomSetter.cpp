/*
 * Reads the stored bloom strength once, at start, and writes the matching intensity into the bloom
 * on the same object.
 */
#include "Effects/BloomSetter.h"

#include "Constants/PrefsConstants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Bloom.h"
#include "Engine/Storage/PlayerPrefs.h"

namespace Korvane::Effects {
using Constants::PrefsConstants;

void BloomSetter::Start() {
    bloomEffect = gameObject().GetComponent<Engine::Bloom>();
    Engine::Bloom* bloom = bloomEffect.get();
    if (!bloom) return;
    const std::string strength = Engine::PlayerPrefs::GetString(PrefsConstants::prefs_bloom_current, PrefsConstants::prefs_bloom_high);
    // With nothing stored the default makes this branch run; a stored value that is neither high
    // nor low leaves the intensity as it was built.
    if (strength == PrefsConstants::prefs_bloom_high) bloom->intensity = intens_high;
    else if (strength == PrefsConstants::prefs_bloom_low) bloom->intensity = intens_low;
}

} // namespace Korvane::Effects
