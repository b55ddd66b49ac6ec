/*
 * Remembers the ids of pointers pressed on the panel and looks up their current data in the event
 * system on request. An id with no live pointer is left out of the result.
 */
#include "UIUtils/DragPanel.h"

#include "Engine/UI/EventSystem.h"

#include <algorithm>

namespace UIUtils {

std::vector<Engine::PointerEventData> DragPanel::Pointers() const {
    std::vector<Engine::PointerEventData> out;
    const auto live = Engine::EventSystem::Get().pointers();
    for (int id : pointerIds_)
        for (const auto& p : live)
            if (p.pointerId == id) out.push_back(p);
    return out;
}

void DragPanel::OnPointerDown(Engine::PointerEventData& data) {
    if (std::find(pointerIds_.begin(), pointerIds_.end(), data.pointerId) == pointerIds_.end())
        pointerIds_.push_back(data.pointerId);
    OnPointerDownEvent.Invoke(data);
}

void DragPanel::OnPointerUp(Engine::PointerEventData& data) {
    OnPointerDownEvent.Invoke(data);
    // Erased after the event, so a listener still finds this id among the pressed ones.
    std::erase(pointerIds_, data.pointerId);
}

} // namespace UIUtils
