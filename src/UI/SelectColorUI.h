#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"

#include <glm/vec4.hpp>

#include <string>

namespace Engine {
class NavigationGroup;
class Transform;
} // namespace Engine
namespace UIUtils {
class ColorPickerSimple;
}
namespace Korvane::Effects {
class CarColorSetter;
}

namespace Korvane::UI {

class CharactersGallery;
class ColoredPartLabel;
class ColorWindowUI;
class StartMenuUIModule;

// The car colour editor on the car screen: two labels float beside the car on the podium, one
// for the body and one for a wheel disk; pressing one opens its colour picker. Every change
// recolours the car at once and saves the car's colours.
class SelectColorUI : public Engine::Component {
public:
    // Set by the template or scene that builds it.
    Engine::Ref<StartMenuUIModule> uiModule;
    Engine::Ref<ColoredPartLabel> bodyLabel;
    Engine::Ref<ColoredPartLabel> disksLabel;
    Engine::Ref<Engine::Transform> bodyAnchorTarget;
    Engine::Ref<Engine::Transform> disksAnchorTarget;
    Engine::Ref<UIUtils::ColorPickerSimple> bodyColorPicker;
    Engine::Ref<UIUtils::ColorPickerSimple> diskColorPicker;
    Engine::Ref<ColorWindowUI> colorWindow;        // ready-made colours, open with the labels
    Engine::Ref<Engine::NavigationGroup> navigation; // the car screen's keys

    bool IsShown() const { return isShown; }

    void ToggleLabels();
    void ShowLabels();
    void HideLabels();
    void ShowPickerForBody();
    void ShowPickerForDisks();
    void HideAllPickers();
    // Both colours of the current car, each only once its picker holds one.
    void SaveColors();
    // A ready-made body colour, as if picked.
    void PickBodyColor(const glm::vec4& color);

    void Start() override;
    void Update() override;

private:
    void OnGalleryMoved();
    void OnBodyColorChanged(const glm::vec4& c);
    void OnDiskColorChanged(const glm::vec4& c);
    // From the save, when the current car has a colour saved for that part.
    void LoadPicker(UIUtils::ColorPickerSimple* picker, std::string (*key)(const std::string&));
    void UpdateBodyPicker();
    void UpdateDisksPicker();
    void PlaceLabels(Effects::CarColorSetter& setter);
    Effects::CarColorSetter* CurrentSetter() const;
    Engine::Routine ShowLater(Engine::Ref<UIUtils::ColorPickerSimple> picker);

    bool isShown = false;
    bool focusBodyLabel_ = false;
    Engine::Ref<CharactersGallery> gallery;
};

} // namespace Korvane::UI
