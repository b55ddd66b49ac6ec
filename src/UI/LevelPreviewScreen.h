#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "PlayerInfo/PriceItem.h"

#include <string>

namespace Engine {
class GameObject;
class MeshRenderer;
} // namespace Engine

namespace Korvane::UI {

// One screen of the showroom's row: the theme's preview picture shows over its drawing once the
// picture exists; while the player does not own the theme a veil and a lock cover the screen.
class LevelPreviewScreen : public Engine::Component {
public:
    std::string theme;
    PlayerInfo::PriceItem priceItem;
    Engine::Ref<Engine::MeshRenderer> picture;      // hidden until the picture is there
    Engine::Ref<Engine::GameObject> lockMark;       // the veil and the lock

    void Update() override;

private:
    bool pictureShown_ = false;
};

} // namespace Korvane::UI
