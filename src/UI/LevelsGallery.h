#pragma once
#include "Engine/Core/Ref.h"
#include "UI/Gallery.h"
#include "UI/LevelGalleryItem.h"

namespace Engine {
class Transform;
}

namespace Korvane::UI {

// The level themes: a row of previews that slides sideways to the current one.
class LevelsGallery : public Gallery<LevelsGallery, LevelGalleryItem> {
public:
    Engine::Ref<Engine::Transform> container; // holds the previews, `spacing` apart along its right axis
    float lerpSpeed = 5.0f;
    float spacing = 8.0f;

    void Update() override;
};

} // namespace Korvane::UI
