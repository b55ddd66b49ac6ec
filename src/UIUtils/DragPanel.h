#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"

#include <vector>

namespace UIUtils {

// A touch area that keeps the pointers pressed on it (with their live positions and movements)
// and raises one event on each press and each release.
class DragPanel : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    Engine::Event<Engine::PointerEventData&> OnPointerDownEvent;

    // The pressed pointers' latest data, in the order they went down.
    std::vector<Engine::PointerEventData> Pointers() const;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnDisable() override { pointerIds_.clear(); }

private:
    std::vector<int> pointerIds_;
};

} // namespace UIUtils
