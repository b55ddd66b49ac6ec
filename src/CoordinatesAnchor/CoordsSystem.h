#pragma once
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "MathUtils/Vector3d.h"

#include <glm/vec3.hpp>

namespace CoordinatesAnchor {

// A floating origin. Objects keep double-precision positions in the system; their scene position
// is that plus Offset. When the observer strays beyond maxDistance from the scene origin (on the
// axes in use), Offset moves back by the observer's whole-unit position and every placed object
// is told to rewrite its scene position. Positions in the system never change.
class CoordsSystem {
public:
    using Vector3d = MathUtils::Vector3d;

    // A threshold not above 0 is replaced by 3000 (and logged as an error).
    CoordsSystem(float maxDistance, bool useX, bool useY, bool useZ);

    // Raised after every re-centring. Main thread only.
    Engine::Event<> OnCoordsTranslated;

    bool UseX() const { return useX_; }
    bool UseY() const { return useY_; }
    bool UseZ() const { return useZ_; }
    void SetUseX(bool use) { useX_ = use; }
    void SetUseY(bool use) { useY_ = use; }
    void SetUseZ(bool use) { useZ_ = use; }

    // The object whose scene position is tested; may be unset.
    Engine::Ref<Engine::Transform> Observer;
    // Scene position of the system's origin.
    const Vector3d& Offset() const { return _Offset; }
    float maxDistance;

    glm::vec3 CoordsPosToScene(const Vector3d& posInCoords) const;
    // Tests the observer's scene position; does nothing without a live observer.
    void CheckObserverPos();
    void CheckObserverPos(glm::vec3 trPos);

private:
    bool useX_;
    bool useY_;
    bool useZ_;
    Vector3d _Offset;
};

} // namespace CoordinatesAnchor
