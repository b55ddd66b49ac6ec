/*
 * Steers the taps control from what lies ahead of the car. Each update estimates the car's speed
 * from its change of position, turns it into a look-ahead distance, and collects the crystals and
 * pillars within it as distances ahead and to the right. AutoSteer picks a lane from these
 * sightings, and at most one tap per update moves towards it. Without a control, car or
 * coordinates the update does nothing.
 */
#include "UI/Modules/SplineCarModules/TapsAutopilot.h"

#include "Characters/SplineCar.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "LevelModules/LevelContentManager.h"
#include "LevelModules/LevelContents/Crystal.h"
#include "LevelModules/LevelContents/Pillar.h"
#include "UI/Modules/SplineCarModules/ControlUI.h"
#include "UI/Modules/SplineCarModules/TapsJoystickControl.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace Korvane::UI::Modules::SplineCarModules {
namespace {

using MathUtils::Vector3d;
using namespace LevelModules::LevelContents;

// Below this the look-ahead still covers a few car lengths (the car waits at the start).
constexpr float kMinReach = 12.0f;

} // namespace

void TapsAutopilot::Update() {
    TapsJoystickControl* control = taps.get();
    const ControlUI* ui = control ? control->controlUI.get() : nullptr;
    const Characters::SplineCar* car = ui ? ui->Car() : nullptr;
    const CoordinatesAnchor::CoordsTr* coords = car ? car->CoordsGoComponent() : nullptr;
    if (!coords) return;
    const float dt = static_cast<float>(Engine::Time::deltaTime());
    const Vector3d pos = coords->PosInCoords();
    // The first update has no earlier position to compare with, and a zero frame time would divide
    // by zero.
    if (hasLastPos_ && dt > 0.0f) {
        const float instant = static_cast<float>((pos - lastPos_).Magnitude()) / dt;
        // Smooths the speed: at 60 frames per second it moves about 7% of the way to the new
        // reading, so one uneven frame hardly shifts the look-ahead.
        speed_ += (instant - speed_) * std::clamp(dt * 4.0f, 0.0f, 1.0f);
    }
    lastPos_ = pos;
    hasLastPos_ = true;
    sinceTap_ += dt;

    const LevelModules::LevelContentManager* content = car->ContentManager();
    if (!content) return;
    // With one second of look-ahead, a speed of 30 gives a reach of 30, while a speed of 5 is
    // raised to 12.
    const float reach = std::max(speed_ * lookAheadSec, kMinReach);
    const Engine::Transform& frame = car->transform();
    const Vector3d forward(frame.forward()), right(frame.right()), up(frame.up());
    seen_.clear();
    for (const LevelContentObj* obj : content->ContentObjects()) {
        const CoordinatesAnchor::CoordsTr* at = obj ? obj->CoordsGoComponent() : nullptr;
        if (!at) continue;
        // Compares the exact type, so an object of a class derived from Crystal or Pillar is left
        // out.
        const std::type_info& kind = typeid(*obj);
        if (kind != typeid(Crystal) && kind != typeid(Pillar)) continue;
        const Vector3d d = at->PosInCoords() - pos;
        const double ahead = Vector3d::Dot(d, forward);
        // Hit objects wait far below the track until their planned end: out of the picture.
        if (ahead < 0.0 || ahead > 2.0 * reach || std::abs(Vector3d::Dot(d, up)) > reach) continue;
        seen_.push_back({static_cast<float>(ahead), static_cast<float>(Vector3d::Dot(d, right)),
                         kind == typeid(Crystal) ? AutoSteer::Kind::Crystal : AutoSteer::Kind::Pillar});
    }
    const float current = control->CurrSlideOffset();
    const float target = AutoSteer::ChooseLane(seen_, current, {car->slideLen, car->slideMin, car->slideMax}, reach);
    const int step = AutoSteer::StepTowards(current, target);
    // The lane is chosen anew each frame, so a tap held back by the interval is not queued but
    // decided again later.
    if (step == 0 || sinceTap_ < pressInterval) return;
    if (step < 0) control->MoveLeft();
    else control->MoveRight();
    sinceTap_ = 0;
}

} // namespace Korvane::UI::Modules::SplineCarModules
