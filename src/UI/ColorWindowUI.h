#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <vector>

class TransformScaler;
class TransformTranslator;

namespace Korvane::UI {

// The colour editor's window of ready-made colours: it slides in and its colour variants grow in.
class ColorWindowUI : public Engine::Component {
public:
    Engine::Ref<TransformTranslator> toggle;
    std::vector<Engine::Ref<TransformScaler>> colVariants;

    void ToggleWindow();
    void ShowWindow();
    void HideWindow();
    bool IsVisible() const { return isVisible; }

private:
    bool isVisible = false;
};

} // namespace Korvane::UI
