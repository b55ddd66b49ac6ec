#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Korvane::LevelModules {

class LevelContentManager;
namespace LevelContents {
class LevelContentObj;
}

// Base of the components that find content objects and report each one found.
class LevelContentDetector : public Engine::Component {
public:
    // Raised once per detected object; handlers run in the order they subscribed.
    Engine::Event<LevelContents::LevelContentObj&> OnDetectEvent;

    LevelContentManager* ContentManager() const;
    void SetContentManager(LevelContentManager* manager);

    void Invoke_OnDetect(LevelContents::LevelContentObj& obj) { OnDetectEvent.Invoke(obj); }

private:
    Engine::Ref<LevelContentManager> contentManager_;
};

} // namespace Korvane::LevelModules
