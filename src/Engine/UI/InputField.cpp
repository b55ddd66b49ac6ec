/*
 * Holds the text of a field and draws it either as plain text or, while focused, through an ImGui
 * text box. The event system's selection calls OnSelect and OnDeselect, which switch between the
 * two; DrawEditor copies text_ into buffer_ each frame and brings changes back through SetText.
 * New text passes through Limited, which keeps text_ shorter than kMaxBytes, and the copy into the
 * buffer relies on that.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Services/Localization.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/FontLibrary.h"

#include <algorithm>
#include <cstring>
#include <imgui.h>

namespace Engine {

std::string InputField::Limited(const std::string& text) const {
    // One byte is left for the terminating zero. Bytes of the form 10xxxxxx continue a UTF-8
    // character, so a cut that lands on one moves back to the character's start: with a two-byte
    // character at 1022 and 1023, the cut goes from 1023 to 1022 and drops it whole.
    std::size_t bytes = std::min(text.size(), kMaxBytes - 1);
    while (bytes > 0 && bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    if (characterLimit > 0) {
        // Counts the bytes that start a character and cuts where the first one over the limit
        // begins. With a limit of 2, a one-byte, a two-byte and a one-byte character are cut at
        // byte 3, keeping two characters.
        int chars = 0;
        for (std::size_t i = 0; i < bytes; ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++chars > characterLimit) {
                bytes = i;
                break;
            }
    }
    return text.substr(0, bytes);
}

void InputField::SetTextWithoutNotify(const std::string& text) { text_ = Limited(text); }

void InputField::SetText(const std::string& text) {
    const std::string old = text_;
    SetTextWithoutNotify(text);
    // Compares the text after limiting, so typing past the limit raises nothing.
    if (text_ != old) onValueChanged.Invoke(text_);
}

void InputField::OnSelect() {
    // A field that refuses focus here is still the selected object; OnDeselect sees focused_ unset
    // and raises no onEndEdit for it.
    if (!IsInteractable()) return;
    focused_ = true;
    focusRequested_ = true;
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared first, so onEndEdit handlers see the field as no longer focused.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnDraw(const DrawContext& ctx) {
    DrawPanel(ctx, ctx.rect, Tinted(color), style);
    if (focused_) {
        DrawEditor(ctx);
        return;
    }
    const float px = fontSize * ctx.scale;
    ImFont* font = FontLibrary::Get(px);
    if (!font) return;
    const bool empty = text_.empty();
    const std::string hint = empty && !placeholderKey.empty() ? Localization::Get(placeholderKey) : std::string();
    // A reference to whichever string is shown, so the looked-up hint needs a local that outlives
    // the draw call.
    const std::string& shown = !empty ? text_ : placeholderKey.empty() ? placeholder : hint;
    const float pad = ctx.rect.height() * 0.3f;
    const ImVec4 clip(ctx.rect.position.x, ctx.rect.position.y, ctx.rect.max().x - pad, ctx.rect.max().y);
    ctx.drawList->AddText(font, px, {ctx.rect.position.x + pad, ctx.rect.center().y - px * 0.5f},
                          PackColor(empty ? placeholderColor : textColor, ctx.alpha), shown.c_str(), nullptr, 0.0f, &clip);
}

// While focused the text is edited by an ImGui text box in a small window over the field.
void InputField::DrawEditor(const DrawContext& ctx) {
    const float px = fontSize * ctx.scale;
    ImFont* font = FontLibrary::Get(px);
    const float pad = ctx.rect.height() * 0.3f;
    // Zero-filled to full size; text_ is at most kMaxBytes - 1 bytes, so a terminator remains
    // after the copy.
    buffer_.assign(kMaxBytes, '\0');
    std::memcpy(buffer_.data(), text_.data(), text_.size());

    ImGui::SetNextWindowPos({ctx.rect.position.x, ctx.rect.position.y});
    ImGui::SetNextWindowSize({ctx.rect.width(), ctx.rect.height()});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {pad, 0.0f});
    // Centres the line: a field 60 pixels high with 32-pixel text gets 14 above and below.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {0.0f, (ctx.rect.height() - px) * 0.5f});
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(PackColor(textColor, ctx.alpha)));
    // The address keeps two fields from sharing one ImGui window.
    const std::string id = "##field" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
    ImGui::Begin(id.c_str(), nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoMove);
    if (font) {
        ImGui::PushFont(font);
        // The chosen face is rarely the exact size, so it is scaled: 32-pixel text from a 40-pixel
        // face gives 0.8.
        ImGui::SetWindowFontScale(px / font->FontSize);
    }
    if (focusRequested_) {
        // Applies to the next widget, so it must come before InputText. Asked for once per focus,
        // not each frame.
        ImGui::SetKeyboardFocusHere();
        focusRequested_ = false;
        cursorToEnd_ = true;
    }
    ImGui::SetNextItemWidth(-1.0f);
    // The box takes the keys a frame or two after the focus, and drops the ones typed in the frame it
    // wakes up. Until it is awake the field adds typed text itself; the callback's first call (the
    // waking frame) adds that frame's keys and puts the cursor after the text, nothing selected, so a
    // field focused by typing into it goes on from what was typed.
    const auto wake = [](ImGuiInputTextCallbackData* data) {
        auto* self = static_cast<InputField*>(data->UserData);
        if (self->cursorToEnd_) {
            const std::string_view typed = Input::inputString();
            if (!typed.empty()) data->InsertChars(data->BufTextLen, typed.data(), typed.data() + typed.size());
            // BufTextLen is read after the insertion, which has lengthened it.
            data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
            self->cursorToEnd_ = false;
        }
        return 0;
    };
    const bool changed =
        ImGui::InputText("##text", buffer_.data(), buffer_.size(), ImGuiInputTextFlags_CallbackAlways, wake, this);
    // Refers to the last widget submitted, so it has to be read right after InputText.
    const bool editing = ImGui::IsItemActive();
    const bool enter = editing && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter));
    if (font) ImGui::PopFont();
    ImGui::End();
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar(2);
    // Change handlers run from here, after the window is ended and the style stacks are popped.
    if (changed) SetText(std::string(buffer_.data()));
    else if (!editing && !Input::inputString().empty()) SetText(text_ + std::string(Input::inputString()));
    // A change handler may have moved the selection already; only this field's own selection is
    // cleared. OnDeselect then ends the edit.
    if (enter && EventSystem::Get().currentSelectedGameObject() == &gameObject())
        EventSystem::Get().SetSelectedGameObject(nullptr);
}

} // namespace Engine
