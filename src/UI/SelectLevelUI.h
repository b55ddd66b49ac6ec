#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "UI/StoreInfoView.h"

namespace Korvane::UI {

class LevelsGallery;
class StartMenuUIModule;

// The level screen: the gallery with its store information, Buy and Select.
class SelectLevelUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<StartMenuUIModule> uiModule;
    Engine::Ref<LevelsGallery> gallery;
    StoreInfoView storeInfo;

    LevelsGallery* Gallery() const;

    // A refusal (too few coins, owned already) changes nothing: the Buy button simply stays.
    void BuyCurrentLevel();
    // Records the level theme and moves on; remembers its index for the next start.
    void SelectCurrentLevel();
    void MoveToLastSelectedLevel();
    void UpdateLevelStoreInfo();

    void Start() override;
};

} // namespace Korvane::UI
