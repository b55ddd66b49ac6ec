#pragma once
#include "Engine/Core/Component.h"
#include "Engine/UI/UIRect.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

// The root of a retained interface: lays its subtree out in a reference resolution scaled to the
// window and draws it through Dear ImGui (behind any ImGui window), lowest sortingOrder first.
class Canvas : public Component {
public:
    static constexpr glm::vec2 kDefaultReference{1920.0f, 1080.0f};

    glm::vec2 referenceResolution = kDefaultReference;
    float matchWidthOrHeight = 0.5f; // 0: scale by width, 1: by height, between: geometric blend
    int sortingOrder = 0;

    // Scale from reference units to screen pixels.
    static float ScaleFactor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight);
    float scaleFactor() const;
    // The window's size in pixels (the reference resolution while no interface context exists).
    glm::vec2 screenSize() const;
    // The whole canvas in reference units.
    UIRect rect() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnGUI() override;

    static const std::vector<Canvas*>& all();
};

} // namespace Engine
