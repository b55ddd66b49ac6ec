/*
 * Builds the car screen's colour editor: labels tied to parts of the car, a picker for the body
 * and one for the wheels, and a sliding window of ready-made colours. The arrows and label anchors
 * live under a separate 3D root, while the controls are children of the screen. SelectColorUI on
 * the screen object holds all of these, and the buttons call back into it through a Ref that is
 * tested first. The screen must already have its MenuScreen with a navigation group, whose list is
 * extended here.
 */
#include "Content/Interface/InterfaceKit.h"
#include "Content/Menu/MenuInterface.h"
#include "Content/Menu/Showroom.h"
#include "Content/Templates/TemplateParts.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Shader.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/NavigationGroup.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldAnchor.h"
#include "UI/ColorWindowUI.h"
#include "UI/ColoredPartLabel.h"
#include "UI/MenuScreen.h"
#include "UI/SelectColorUI.h"
#include "UI/StartMenuUIModule.h"
#include "UIUtils/ColorPickerSimple.h"
#include "UIUtils/TransformScaler.h"
#include "UIUtils/TransformTranslator.h"

#include <array>

namespace Korvane::Content {
namespace {

using Engine::GameObject;
using Engine::TextAnchor;
using K = InterfaceKit;

// A glowing bar one unit long along +z, two crossed strips so it reads from every side.
MeshUtils::MeshData_f ArrowBar() {
    // Vertices 0 to 3 form the strip lying flat with its normal along +y, and 4 to 7 the upright
    // one with its normal along +x. Both start at z = 0 and end at z = 1, so a z scale of 3 gives
    // a bar 3 units long.
    MeshUtils::MeshData_f md;
    // Half the width: each strip runs from -0.025 to 0.025, 0.05 in all.
    constexpr float w = 0.025f;
    md.vertices = std::vector<glm::vec3>{{-w, 0, 0}, {w, 0, 0}, {w, 0, 1}, {-w, 0, 1}, {0, -w, 0}, {0, w, 0}, {0, w, 1}, {0, -w, 1}};
    md.normals = std::vector<glm::vec3>{{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    // u runs across a strip and v along it, which puts the glow shader's bright middle on the
    // bar's axis.
    md.uv = std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
    md.triangles = std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    return md;
}

// Each arrow gets a material of its own, outside the ThemeMaterials cache. It starts inactive, and
// the label that receives its transform is what refers to it afterwards.
Engine::Transform& Arrow(GameObject& root, const char* name) {
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find("glow"), name);
    m->SetColor("_Color", {1.6f, 1.6f, 2.0f, 1});
    auto& go = TemplateParts::MeshChild(root, name, TemplateParts::ToMesh(ArrowBar(), name), m);
    go.SetActive(false);
    return go.transform();
}

// An empty object that only marks a place for a label to follow. The position is set after
// parenting and is not a local one, unlike the SetLocalPosition calls elsewhere.
Engine::Transform& Point(GameObject& root, const char* name, glm::vec3 position) {
    auto& go = GameObject::Create(name);
    go.transform().SetParent(&root.transform(), false);
    go.transform().SetPosition(position);
    return go.transform();
}

// Adds a scaler that runs between nothing and full size. The scale is also set to zero here, so
// the object is already hidden before the scaler first runs.
TransformScaler& HiddenScaler(GameObject& go, float speed = 12.0f) {
    auto& scaler = go.AddComponent<TransformScaler>();
    scaler.min = glm::vec3(0.0f);
    scaler.max = glm::vec3(1.0f);
    scaler.lerpSpeed = speed;
    go.transform().SetLocalScale(glm::vec3(0.0f));
    return scaler;
}

// The label is a button whose object also carries the world anchor, the part label and the scaler.
// BuildColorEditor relies on this when it asks the label for its Button. The centre position given
// here is only a start, as the WorldAnchor is there to place it.
UI::ColoredPartLabel& Label(GameObject& screen, const char* name, const char* caption, Engine::Transform& arrow) {
    auto& button = K::GlassButton(screen, name, caption, {0.5f, 0.5f}, {0, 0}, {230, 76}, {0.08f, 0.1f, 0.25f, 0.92f});
    auto& go = button.gameObject();
    auto& anchor = go.AddComponent<Engine::WorldAnchor>();
    auto& label = go.AddComponent<UI::ColoredPartLabel>();
    label.anchor = &anchor;
    label.arrow = &arrow;
    label.scaler = &HiddenScaler(go);
    return label;
}

// One strip with its slider over it.
Engine::Slider& StepSlider(GameObject& panel, const char* name, float y, Engine::Ref<Engine::Image>& strip) {
    // The strip's image is handed back through the reference parameter, so the picker's HueImage
    // or ValueImage is set by this call.
    auto& bar = K::Node(panel, name, {0.5f, 0.0f}, {0, y}, {560, 44});
    auto& image = bar.AddComponent<Engine::Image>();
    image.style.cornerRadius = 6;
    strip = &image;
    // The slider is 64 high over a strip of 44, so it reaches 10 beyond the strip above and below.
    auto& sliderGo = K::Node(bar, "Slider", {0.5f, 0.5f}, {0, 0}, {560, 64});
    auto& slider = sliderGo.AddComponent<Engine::Slider>();
    // Track and fill are fully transparent to let the strip's colours show through; only the
    // handle is drawn.
    slider.color = {1, 1, 1, 0};
    slider.fillColor = {1, 1, 1, 0};
    slider.handleColor = {1, 1, 1, 1};
    return slider;
}

// Builds one picker panel, hidden at zero scale. Its sliders report to the picker itself, while
// Done and Back go to the editor, which hides both pickers together.
UIUtils::ColorPickerSimple& Picker(GameObject& screen, const char* name, const char* title, UI::SelectColorUI& editor) {
    // Above the car, clear of the services' column and the gallery's controls.
    auto& panel = K::Node(screen, name, {0.5f, 0.0f}, {0, 140}, {640, 380});
    K::Glass(panel, 22);
    K::Label(K::Node(panel, "Title", {0.5f, 0.0f}, {0, 20}, {580, 60}), title, 40, TextAnchor::MiddleCenter, K::kWhite, true);
    auto& picker = panel.AddComponent<UIUtils::ColorPickerSimple>();
    Engine::Slider& hue = StepSlider(panel, "Hue", 110, picker.HueImage);
    Engine::Slider& value = StepSlider(panel, "Value", 200, picker.ValueImage);
    picker.HueSlider = &hue;
    picker.ValueSlider = &value;
    // The callbacks copy this Ref and test it before use, so a slider event does nothing if there
    // is no picker behind it.
    Engine::Ref<UIUtils::ColorPickerSimple> target(picker);
    hue.onValueChanged.Subscribe([target](float f) { if (target) target->OnHueSliderChanged(f); });
    value.onValueChanged.Subscribe([target](float f) { if (target) target->OnValueSliderChanged(f); });
    Engine::Ref<UI::SelectColorUI> owner(editor);
    auto& done = K::GlassButton(panel, "Done", "common.done", {0.5f, 1.0f}, {0, -28}, {260, 76});
    done.onClick.Subscribe([owner] { if (owner) owner->HideAllPickers(); });
    picker.scaler = &HiddenScaler(panel);
    auto& nav = panel.AddComponent<Engine::NavigationGroup>();
    nav.items = {&hue, &value, &done};
    nav.onBack.Subscribe([owner] { if (owner) owner->HideAllPickers(); });
    // Disabled while the picker is closed, so that its sliders do not take the keys from the
    // screen's own group. The picker receives the group below and can enable it when shown.
    nav.SetEnabled(false);
    picker.navigation = &nav;
    return picker;
}

// Ready-made body colours in the palette of the themes.
constexpr std::array<glm::vec4, 8> kSwatches{{
    {0.92f, 0.10f, 0.40f, 1}, {1.00f, 0.55f, 0.08f, 1}, {0.95f, 0.85f, 0.15f, 1}, {0.30f, 0.90f, 0.25f, 1},
    {0.10f, 0.85f, 0.95f, 1}, {0.15f, 0.35f, 0.95f, 1}, {0.60f, 0.20f, 0.90f, 1}, {0.92f, 0.92f, 0.95f, 1},
}};

// Builds the swatch window and appends its buttons to `focusable` in the order shown, so the
// caller can add them to the screen's navigation.
UI::ColorWindowUI& Window(GameObject& screen, UI::SelectColorUI& editor, std::vector<Engine::Selectable*>& focusable) {
    auto& panel = K::Node(screen, "ColorWindow", kLeft, {40, 60}, {150, 640});
    K::Glass(panel, 22);
    auto& window = panel.AddComponent<UI::ColorWindowUI>();
    auto& slide = panel.AddComponent<TransformTranslator>();
    // For this translator min is the shown position and max the hidden one. The panel is put at
    // max straight away, so it starts out of view instead of sliding away first.
    slide.min = glm::vec3(0.0f);
    slide.max = glm::vec3(-260, 0, 0); // off the left edge
    slide.lerpSpeed = 9;
    panel.transform().SetLocalPosition(slide.max);
    window.toggle = &slide;
    Engine::Ref<UI::SelectColorUI> owner(editor);
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        // Copied so that the click handler below can capture the colour by value.
        const glm::vec4 color = kSwatches[i];
        // Rows are 76 apart and 62 high, which leaves gaps of 14. The eighth swatch starts at 22 +
        // 76 × 7 = 554 and ends at 616, inside the panel's 640; a ninth would not fit.
        auto& swatch = K::GlassButton(panel, "Swatch" + std::to_string(i), "", {0.5f, 0.0f},
                                      {0, 22.0f + 76.0f * static_cast<float>(i)}, {96, 62}, color);
        swatch.onClick.Subscribe([owner, color] { if (owner) owner->PickBodyColor(color); });
        // Each swatch has its own scaling speed, from 8 for the first to 15 for the eighth, so
        // they do not grow in step.
        window.colVariants.emplace_back(&HiddenScaler(swatch.gameObject(), 8.0f + static_cast<float>(i)));
        focusable.push_back(&swatch);
    }
    return window;
}

} // namespace

// Call this once the screen's navigation list has been assigned: the editor's controls are
// appended, and a later assignment would drop them.
void BuildColorEditor(GameObject& screen, UI::StartMenuUIModule& module, const Showroom& room) {
    auto& root = GameObject::Create("ColorEditor3D");
    auto& editor = screen.AddComponent<UI::SelectColorUI>();
    editor.uiModule = &module;
    // The body's label hangs beside the car, above the podium's edge towards the camera.
    editor.bodyAnchorTarget = &Point(root, "BodyLabelAnchor", room.podium->position() + glm::vec3(-2.6f, 2.2f, -1.2f));
    // The wheels' anchor is placed at the podium's own position, without the offset the body's
    // has.
    editor.disksAnchorTarget = &Point(root, "DisksLabelAnchor", room.podium->position());
    editor.bodyLabel = &Label(screen, "BodyLabel", "colours.body", Arrow(root, "BodyArrow"));
    editor.disksLabel = &Label(screen, "DisksLabel", "colours.wheels", Arrow(root, "DisksArrow"));
    editor.bodyColorPicker = &Picker(screen, "BodyPicker", "colours.body_title", editor);
    editor.diskColorPicker = &Picker(screen, "DiskPicker", "colours.wheel_title", editor);
    // Both the component and its navigation are used without a null check, so MenuScreenRoot must
    // have set up this screen.
    editor.navigation = screen.GetComponent<UI::MenuScreen>()->navigation;

    Engine::Ref<UI::SelectColorUI> target(editor);
    auto& open = K::GlassButton(screen, "Colours", "colours.open", {0.0f, 1.0f}, {60, -60}, {300, 96});
    open.onClick.Subscribe([target] { if (target) target->ToggleLabels(); });
    // Label put the Button on the same object as the part label, so this lookup finds it.
    auto* bodyButton = editor.bodyLabel->GetComponent<Engine::Button>();
    auto* disksButton = editor.disksLabel->GetComponent<Engine::Button>();
    bodyButton->onClick.Subscribe([target] { if (target) target->ShowPickerForBody(); });
    disksButton->onClick.Subscribe([target] { if (target) target->ShowPickerForDisks(); });

    std::vector<Engine::Selectable*> swatches;
    editor.colorWindow = &Window(screen, editor, swatches);
    Engine::NavigationGroup& nav = *editor.navigation;
    // After the controls already listed come the Colours button, the two labels and then the
    // swatches, eleven entries in all.
    nav.items.emplace_back(&open);
    nav.items.emplace_back(bodyButton);
    nav.items.emplace_back(disksButton);
    for (Engine::Selectable* s : swatches) nav.items.emplace_back(s);
    // Back closes the labels only while the editor is shown; otherwise this handler does nothing.
    nav.onBack.Subscribe([target] { if (target && target->IsShown()) target->HideLabels(); });
}

} // namespace Korvane::Content
