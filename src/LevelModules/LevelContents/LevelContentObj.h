#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace CoordinatesAnchor {
class CoordsTr;
}

namespace Korvane::LevelModules {
class LevelContentManager;
}

namespace Korvane::LevelModules::LevelContents {

// The root component of every content object: placed through its coordinate component and listed
// in the level's content register until it is destroyed.
class LevelContentObj : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    float radius = 0; // clearance the scattered scenery keeps from the track's centre line
    float beatTime_sec = 0; // the music time the object stands for (its beat)
    Engine::Ref<CoordinatesAnchor::CoordsTr> coordsGoComponent;

    virtual LevelContentManager* ContentManager() const;
    virtual void SetContentManager(LevelContentManager* manager);
    virtual CoordinatesAnchor::CoordsTr* CoordsGoComponent() const;

    // Leaves the register.
    void OnDestroy() override;

    // The place the hit reactions send an object to: far below everything.
    static constexpr double kOutOfSightY = -9999999.0;

protected:
    // Moves the object out of sight in its coordinate system.
    void HideOutOfSight();

private:
    Engine::Ref<LevelContentManager> contentManager_;
};

} // namespace Korvane::LevelModules::LevelContents
