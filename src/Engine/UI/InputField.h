#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"

#include <string>
#include <vector>

namespace Engine {

// A one-line text field: a press focuses it (Dear ImGui edits the text while focused), a press
// elsewhere or Enter ends the edit. Every change raises onValueChanged; the end raises onEndEdit.
class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    std::string placeholder;
    std::string placeholderKey; // when set, the placeholder is this key's text in the language in use
    int characterLimit = 0; // characters (UTF-8 code points); 0 = the buffer's limit
    float fontSize = 32.0f;
    glm::vec4 textColor{1.0f};
    glm::vec4 placeholderColor{1.0f, 1.0f, 1.0f, 0.45f};
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    static constexpr std::size_t kMaxBytes = 1024;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused_; }

    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnDraw(const DrawContext& ctx) override;

private:
    std::string Limited(const std::string& text) const;
    void DrawEditor(const DrawContext& ctx);

    std::string text_;
    std::vector<char> buffer_;
    bool focused_ = false;
    bool focusRequested_ = false;
    bool cursorToEnd_ = false;
};

} // namespace Engine
