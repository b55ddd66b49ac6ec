#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Templates.h"
#include "Logic/LevelArgs.h"
#include "SoundUtils/AudioTrackInfo.h"

#include <any>
#include <string>

namespace Korvane::Logic {

class StartMenuState;

// The menu scene's record of the player's choices, handed to the start-menu state at the end.
class StartMenuLogic : public Engine::Component {
public:
    Engine::Ref<StartMenuState> state;

    void SelectCharacter(const Engine::TemplateRef& characterPrefab);
    void SelectLevel(const Engine::TemplateRef& levelStatePrefab);
    void SelectTrack(const SoundUtils::AudioTrackInfo& trackInfo);
    void SelectMode(const std::string& modeName);
    void StartConfiguratedLevel();
    void AddOrUpdateLevelArgs(const std::string& key, std::any value);

    const LevelArgs& GetLevelArgs() const { return *levelArgs; }
    void Start() override;

private:
    LevelArgsPtr levelArgs = std::make_shared<LevelArgs>();
};

} // namespace Korvane::Logic
