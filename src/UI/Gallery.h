#pragma once
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "UI/SimpleGallery.h"

#include <algorithm>
#include <vector>

namespace Korvane::UI {

// A gallery of Items showing one at a time, stepped by its previous and next buttons; each move
// hides the entry shown (also when it is shown again) and shows the new one.
template <class Derived, class Item>
class Gallery : public SimpleGallery {
public:
    Engine::Event<> OnGalleryMovedEvent;
    std::vector<Item> items;
    Engine::Ref<Engine::GameObject> prevButton;
    Engine::Ref<Engine::GameObject> nextButton;

    int CurrentIndex() const { return currentIndex_; }
    int Length() const { return static_cast<int>(items.size()); }
    Item* Current() { return currentIndex_ < Length() ? &items[static_cast<std::size_t>(currentIndex_)] : nullptr; }

    // Clamped into the gallery.
    void MoveTo(int index) {
        if (items.empty()) return;
        const int i = std::clamp(index, 0, Length() - 1);
        items[static_cast<std::size_t>(currentIndex_)].Hide();
        currentIndex_ = i;
        Item& item = items[static_cast<std::size_t>(i)];
        item.SetGallery(static_cast<Derived*>(this));
        item.Show();
        OnGalleryMovedEvent.Invoke();
        // The step buttons show only where there is somewhere to step to.
        if (Engine::GameObject* p = prevButton.get()) p->SetActive(currentIndex_ > 0);
        if (Engine::GameObject* n = nextButton.get()) n->SetActive(currentIndex_ < Length() - 1);
    }
    void MoveNext() { MoveTo(currentIndex_ + 1); }
    void MoveBack() { MoveTo(currentIndex_ - 1); }

    void Awake() override {
        for (auto& item : items) item.SetGallery(static_cast<Derived*>(this));
    }

private:
    int currentIndex_ = 0;
};

} // namespace Korvane::UI
