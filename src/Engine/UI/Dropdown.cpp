/*
 * Shows the chosen option and, while expanded, a list drawn as an overlay after all canvases.
 * OnDraw clears listRect_ and requests the overlay; DrawOverlay sets the rectangle again and
 * registers it as a pointer target. Clicks are handled before the next drawing, so they are tested
 * against the list as last drawn.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Services/Localization.h"
#include "Engine/UI/CanvasDrawPass.h"
#include "Engine/UI/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <imgui.h>

namespace Engine {

void Dropdown::SetOptionKeys(std::vector<std::string> keys) {
    optionKeys_ = std::move(keys);
    if (options.size() < optionKeys_.size()) options.resize(optionKeys_.size());
    // Any version other than the current one makes FollowLanguage fetch the texts at once instead
    // of returning early.
    version_ = Localization::Version() - 1;
    FollowLanguage();
}

void Dropdown::FollowLanguage() {
    if (optionKeys_.empty() || version_ == Localization::Version()) return;
    version_ = Localization::Version();
    for (std::size_t i = 0; i < optionKeys_.size() && i < options.size(); ++i)
        if (!optionKeys_[i].empty()) options[i] = Localization::Get(optionKeys_[i]);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    const int old = value_;
    SetValueWithoutNotify(index);
    // Compared after clamping: stepping past the last option leaves the value alone and raises
    // nothing.
    if (value_ != old) onValueChanged.Invoke(value_);
}

bool Dropdown::Step(int sign) {
    Hide();
    SetValue(value_ + sign);
    return true;
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable()) return;
    if (expanded_ && listRect_.Contains(data.position)) {
        const float row = listRect_.height() / static_cast<float>(options.size());
        // Closed before the value changes, so onValueChanged handlers already see the list hidden.
        // With the list's top at 100 and rows of 40, a click at y 185 gives floor(85 / 40), row 2.
        Hide();
        SetValue(static_cast<int>(std::floor((data.position.y - listRect_.position.y) / row)));
        return;
    }
    if (expanded_) Hide();
    else Show();
}

void Dropdown::DrawLabel(const DrawContext& ctx, const UIRect& row, const std::string& label) const {
    float px = fontSize * ctx.scale;
    ImFont* font = FontLibrary::Get(px);
    if (!font) return;
    const float pad = row.height() * 0.3f;
    // Room for the arrow at the right; a longer label is drawn smaller to fit.
    const float room = row.width() - pad - row.height() * 0.8f;
    const float width = font->CalcTextSizeA(px, FLT_MAX, 0.0f, label.c_str()).x;
    // In a row 200 wide and 40 high, room is 200 - 12 - 32 = 156. A label 208 wide shrinks to
    // 0.75; one 312 wide stops at 0.6 and is cut off by the clip rectangle.
    if (room > 0.0f && width > room) px *= std::max(0.6f, room / width);
    const ImVec4 clip(row.position.x, row.position.y, row.max().x - pad, row.max().y);
    ctx.drawList->AddText(font, px, {row.position.x + pad, row.center().y - px * 0.5f}, PackColor(textColor, ctx.alpha),
                          label.c_str(), nullptr, 0.0f, &clip);
}

void Dropdown::OnDraw(const DrawContext& ctx) {
    FollowLanguage();
    DrawPanel(ctx, ctx.rect, Tinted(color), style);
    DrawFocus(ctx, ctx.rect);
    if (!options.empty()) DrawLabel(ctx, ctx.rect, options[static_cast<std::size_t>(value_)]);
    // The arrow: a small triangle at the right, pointing down while closed.
    const float s = ctx.rect.height() * 0.18f;
    const ImVec2 c(ctx.rect.max().x - ctx.rect.height() * 0.5f, ctx.rect.center().y);
    const float dir = expanded_ ? -1.0f : 1.0f;
    ctx.drawList->AddTriangleFilled({c.x - s, c.y - s * 0.5f * dir}, {c.x + s, c.y - s * 0.5f * dir}, {c.x, c.y + s * 0.6f * dir},
                                    PackColor(textColor, ctx.alpha));
    listRect_ = {};
    if (expanded_ && ctx.pass) ctx.pass->RequestOverlay(*this, ctx);
}

void Dropdown::DrawOverlay(const DrawContext& ctx) {
    const float rowH = ctx.rect.height();
    const float listH = rowH * static_cast<float>(options.size());
    float top = ctx.rect.max().y;
    // Opens upwards only if the list passes the clip's bottom and fits above. With a 40-high box
    // ending at 1000, a clip ending at 1080 and five options, 1200 is too low, so top becomes 960
    // - 200 = 760.
    if (top + listH > ctx.clip.max().y && ctx.rect.position.y - listH >= 0.0f) top = ctx.rect.position.y - listH;
    listRect_ = {{ctx.rect.position.x, top}, {ctx.rect.width(), listH}};
    DrawPanel(ctx, listRect_, listColor, style);
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const UIRect row{{listRect_.position.x, top + rowH * static_cast<float>(i)}, {listRect_.width(), rowH}};
        if (static_cast<int>(i) == value_ || row.Contains({mouse.x, mouse.y}))
            DrawPanel(ctx, row, highlightColor * glm::vec4(1, 1, 1, static_cast<int>(i) == value_ ? 1.0f : 0.6f), {});
        DrawLabel(ctx, row, options[i]);
    }
    // The list lies outside the dropdown's own rectangle, so without this target clicks on its
    // rows would not reach OnPointerClick.
    ctx.pass->AddRaycastTarget(gameObject(), listRect_);
}

} // namespace Engine
