#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"

#include <string>
#include <vector>

namespace Engine {

// A choice of one option: a click opens the list below it (above when there is no room), a click on
// an option picks it and closes the list, a press anywhere else closes it. Changes raise onValueChanged.
class Dropdown : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;

    // Options taken from the string tables, following each change of language; a key past the end
    // of `keys`, or an empty one, leaves its option as it is (a device's own name, say).
    void SetOptionKeys(std::vector<std::string> keys);
    const std::vector<std::string>& optionKeys() const { return optionKeys_; }
    float fontSize = 32.0f;
    glm::vec4 textColor{1.0f};
    glm::vec4 listColor{0.05f, 0.05f, 0.12f, 0.95f};
    glm::vec4 highlightColor{0.3f, 0.9f, 1.0f, 0.35f};

    int value() const { return value_; }
    void SetValue(int index); // clamped into the options
    void SetValueWithoutNotify(int index);
    bool expanded() const { return expanded_; }
    void Show() { expanded_ = !options.empty(); }
    void Hide() { expanded_ = false; }

    // The option before or after, stopping at the ends.
    bool Step(int sign) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override { Hide(); }
    void DrawOverlay(const DrawContext& ctx) override;

    // The option list's rectangle in screen pixels as last drawn (empty while closed).
    const UIRect& listRect() const { return listRect_; }

protected:
    void OnDraw(const DrawContext& ctx) override;

private:
    void DrawLabel(const DrawContext& ctx, const UIRect& row, const std::string& label) const;
    void FollowLanguage();
    std::vector<std::string> optionKeys_;
    unsigned version_ = 0;
    int value_ = 0;
    bool expanded_ = false;
    UIRect listRect_;
};

} // namespace Engine
