/*
 * Moves an object along the spline in step with the music. Awake must resolve the spline first,
 * because Update returns early without it. Update turns playback time into a track parameter,
 * eases position and then rotation towards the spline's values, and finally rolls the two
 * containers by the eased x.
 */
#include "LevelModules/Seeker.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"
#include "LevelModules/ISplineBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include <typeinfo>

namespace Korvane::LevelModules {
using MathUtils::Vector3d;

namespace {
constexpr double kFrameDelta = 1e-5;
constexpr int kMinSplinePoints = 4; // the Catmull-Rom query needs them
} // namespace

void Seeker::Awake() {
    spline_ = nullptr;
    // An unset reference is accepted: the spline stays null and Update does nothing.
    if (Engine::Component* c = pointsCreator.get()) {
        spline_ = dynamic_cast<const ISplineBuilder*>(c);
        if (!spline_) throw std::bad_cast();
    }
}

void Seeker::Update() {
    SoundUtils::AudioPlayer* player = audioPlayer.get();
    CoordinatesAnchor::CoordsTr* tr = coordsTr.get();
    if (!player || !tr || !spline_ || spline_->Points().size() < kMinSplinePoints) return;
    const float length = player->Length_sec();
    if (!(length > 0)) return;
    // With a length of 200 s, a time of 49 s and an offset of 1 s this is 0.25. Near the end of
    // the music the offset takes it above 1.
    const double c = (double(player->Time_sec()) + double(offset_sec)) / double(length);

    const Vector3d p = spline_->GetPoint(c);
    // Halves the remaining distance per call, 8 to 4 to 2, so the easing speed depends on the
    // frame rate.
    tr->SetPosInCoords((tr->PosInCoords() + p) * 0.5);
    const glm::vec3 forward = static_cast<glm::vec3>(spline_->GetBitangent(c, kFrameDelta));
    // Past the track's end the spline has no direction: keep the last heading.
    if (forward != glm::vec3(0.0f)) {
        glm::quat target = Engine::Rotation::LookRotation(forward, static_cast<glm::vec3>(spline_->GetNormal(c, kFrameDelta)));
        const glm::quat current = tr->RotationInCoords();
        if (glm::dot(current, target) < 0.0f) target = -target; // the short way round
        // Blending componentwise shortens the quaternion, so it has to be normalized before it is
        // a rotation again.
        tr->SetRotationInCoords(glm::normalize(current + (target - current) * 0.5f));
    }

    // Read back after the move, so the roll follows where the object is, not where the spline
    // wants it.
    const float x = static_cast<float>(tr->PosInCoords().x);
    if (Engine::Transform* s = s_contrainer.get()) s->SetLocalRotation(Engine::Rotation::Euler({0, 0, x * s_containerRotCoeff}));
    if (Engine::Transform* l = l_contrainer.get()) l->SetLocalRotation(Engine::Rotation::Euler({0, 0, x * l_containerRotCoeff}));
}

} // namespace Korvane::LevelModules
