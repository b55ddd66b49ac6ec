/*
 * Switches the snow's scene object on or off from the stored setting, polled by a frame counter.
 */
#include "Logic/Snow.h"

#include "Constants/PrefsConstants.h"
#include "Engine/Storage/PlayerPrefs.h"

namespace Korvane::Logic {

void Snow::Update() {
    // Calls one to five return here; the sixth resets the counter and reads the setting.
    if (++framesCounter < kCheckEveryFrames) return;
    framesCounter = 0;
    if (Engine::GameObject* snow = ParticleSystem.get())
        snow->SetActive(Engine::PlayerPrefs::GetInt(Constants::PrefsConstants::prefs_snow_on, 1) == 1);
}

} // namespace Korvane::Logic
