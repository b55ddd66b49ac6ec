/*
 * Supplies the pieces that palm-style themes combine in their own content pass: an average to
 * measure beats against, a quality check, an object at the track's end and palms along the road.
 * The end object is created at once, so the track has to exist by then. A palm is queued on the
 * action timeline instead, and its template, side and yaw are drawn when the action runs.
 */
#include "LevelModules/PalmContentCreator.h"

#include "Constants/PrefsConstants.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Rotation.h"
#include "LevelModules/ISplineBuilder.h"
#include "LevelModules/LevelContents/LevelContentObj.h"
#include "Managers/QualityManager.h"

#include <numeric>

namespace Korvane::LevelModules {
using Constants::PrefsConstants;

float PalmContentCreator::Average(std::span<const float> beats) {
    if (beats.empty()) return 0.0f;
    return std::accumulate(beats.begin(), beats.end(), 0.0f) / static_cast<float>(beats.size());
}

// Matches by name, so a quality string other than these three counts as not showing the
// background.
bool PalmContentCreator::QualityShowsBackground() {
    const std::string& quality = Managers::QualityManager::CurrQuality();
    return quality == PrefsConstants::prefs_quality_high || quality == PrefsConstants::prefs_quality_medium ||
           quality == PrefsConstants::prefs_quality_low;
}

LevelContents::LevelContentObj* PalmContentCreator::CreateAtTrackEnd(const Engine::TemplateRef& prefab) {
    const ISplineBuilder* spline = PointsCreator();
    if (!spline || spline->Points().empty()) return nullptr;
    LevelContents::LevelContentObj* obj = CreateContentObj(prefab);
    if (!obj) return nullptr;
    // An instance without this component is still returned and connected to the spectrum, but
    // keeps its template position.
    if (CoordinatesAnchor::CoordsTr* coordsTr = obj->CoordsGoComponent()) {
        coordsTr->SetCoords(Coords());
        coordsTr->SetPosInCoords(spline->Points().back());
    }
    ConnectSpectrum(obj->gameObject());
    return obj;
}

// A palm for a beat at 12 s is queued for 7 s, and its removal is planned from the beat time with
// a tail of 10 s.
void PalmContentCreator::CreatePalm(float t, float t_sec) {
    ActionTimelineObj().Add(
        [this, t, t_sec] {
            const Engine::TemplateRef& prefab = Engine::Random::Range(0, 2) == 0 ? palm0_prefab : palm1_prefab;
            LevelContents::LevelContentObj* palm = CreateContentObj(prefab);
            if (!palm) return;
            // Planned before the palm is placed, so its removal does not depend on the steps
            // below.
            PlanDestruction(*palm, t_sec, kPalmTail);
            const float side = Engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
            // Has to come before the yaw, which is multiplied onto the rotation the palm already
            // has.
            PlaceOnSpline(*palm, t, side * palmSlideOffset, false);
            // A hair of yaw of its own, so rows of palms do not look stamped.
            if (CoordinatesAnchor::CoordsTr* coordsTr = palm->CoordsGoComponent())
                coordsTr->SetRotationInCoords(coordsTr->RotationInCoords() *
                                              Engine::Rotation::Euler({0, Engine::Random::Range(0.0f, kPalmMaxYaw), 0}));
        },
        t_sec - kPalmLead);
}

} // namespace Korvane::LevelModules
