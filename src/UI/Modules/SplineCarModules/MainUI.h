#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "SoundUtils/AudioTrackInfo.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
} // namespace Engine

namespace Korvane::UI::Modules::SplineCarModules {

class SplineCarUIModule;

// The heads-up display: the track caption, the music's progress bar, the running score and combo.
class MainUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<SplineCarUIModule> module;
    Engine::Ref<Engine::Text> scoresLabel;
    Engine::Ref<Engine::Text> comboLabel;
    Engine::Ref<Engine::Text> whiteInfoLabel;
    Engine::Ref<Engine::Text> blackInfoLabel;
    Engine::Ref<Engine::RectTransform> progressContainer;
    Engine::Ref<Engine::RectTransform> whiteProgressImage;
    Engine::Ref<Engine::GameObject> scoresGo;
    Engine::Ref<Engine::GameObject> comboGo;

    const SoundUtils::AudioTrackInfo& TrackInfo() const { return trackInfo; }

    void Start() override;
    void Update() override;

private:
    SoundUtils::AudioTrackInfo trackInfo;
};

} // namespace Korvane::UI::Modules::SplineCarModules
