#include "Engine/UI/Image.h"

#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Texture.h"

#include <cstdint>
#include <imgui.h>

namespace Engine {

void Image::OnDraw(const DrawContext& ctx) {
    if (!texture || !GraphicsDevice::Available()) { // no GPU (headless runs): the flat panel stands in
        DrawPanel(ctx, ctx.rect, color, style);
        return;
    }
    // Textures hold the bottom row first; ImGui's v runs downwards.
    const ImVec2 uv0(uvRect.x, uvRect.y + uvRect.w), uv1(uvRect.x + uvRect.z, uvRect.y);
    const ImVec2 lo(ctx.rect.position.x, ctx.rect.position.y), hi(ctx.rect.max().x, ctx.rect.max().y);
    texture->Bind(0); // uploads it and sets its sampling, which ImGui's renderer leaves alone
    auto id = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture->glId()));
    ctx.drawList->AddImageRounded(id, lo, hi, uv0, uv1, PackColor(color, ctx.alpha), style.cornerRadius * ctx.scale);
    DrawPanel(ctx, ctx.rect, glm::vec4(0.0f), style); // the border only
}

} // namespace Engine
