#pragma once
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "MathUtils/Vector3d.h"

// Keeps one placed object at another's position in the coordinate system plus an offset.
class HardFollowCoords : public Engine::Component {
public:
    Engine::Ref<CoordinatesAnchor::CoordsTr> coordsGo;
    Engine::Ref<CoordinatesAnchor::CoordsTr> target;
    MathUtils::Vector3d offset;

    // Does nothing until both references are set (and while either object is gone).
    void Update() override;
};
