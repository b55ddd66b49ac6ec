#pragma once
#include "Engine/Core/Ref.h"
#include "UI/CharacterGalleryItem.h"
#include "UI/Gallery.h"

namespace Engine {
class Transform;
}

namespace Korvane::UI {

// The cars, one at a time on the turntable podium.
class CharactersGallery : public Gallery<CharactersGallery, CharacterGalleryItem> {
public:
    Engine::Ref<Engine::Transform> podium;
};

} // namespace Korvane::UI
