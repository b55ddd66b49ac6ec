/*
 * Asks the cache every frame until it hands over a texture, then shows it and stops asking; the
 * lock is set from the store on every update, so a change of ownership shows without rebuilding
 * the screen.
 */
#include "UI/LevelPreviewScreen.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Texture.h"
#include "PlayerInfo/PlayerStore.h"
#include "UI/LevelPreviewCache.h"

namespace Korvane::UI {

void LevelPreviewScreen::Update() {
    Engine::MeshRenderer* screen = picture.get();
    if (screen && !pictureShown_)
        if (auto texture = LevelPreviewCache::Get(theme)) {
            screen->material()->SetTexture("_MainTex", texture);
            screen->gameObject().SetActive(true);
            pictureShown_ = true;
        }
    if (Engine::GameObject* lock = lockMark.get()) lock->SetActive(!PlayerInfo::PlayerStore::CheckLevel(priceItem));
}

} // namespace Korvane::UI
