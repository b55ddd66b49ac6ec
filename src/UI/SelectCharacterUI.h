#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "UI/StoreInfoView.h"

namespace Korvane::UI {

class CharactersGallery;
class StartMenuUIModule;

// The car screen: the gallery with its store information, Buy and Select.
class SelectCharacterUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<StartMenuUIModule> uiModule;
    Engine::Ref<CharactersGallery> characterGallery;
    StoreInfoView storeInfo;

    CharactersGallery* CharacterGallery() const;

    // A refusal (too few coins, owned already) changes nothing: the Buy button simply stays.
    void BuyCurrentCharacter();
    // Records the car and moves on; remembers its index for the next start.
    void SelectCurrentCharacter();
    void MoveToLastSelectedCharacter();
    void UpdateCharacterStoreInfo();

    void Start() override;
};

} // namespace Korvane::UI
