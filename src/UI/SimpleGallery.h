#pragma once
#include "Engine/Core/Component.h"

#include <any>

namespace Korvane::UI {

// The base of the menu's galleries.
class SimpleGallery : public Engine::Component {};

// One entry of a gallery: whatever it shows, and how it appears and goes.
class SimpleGalleryItemBase {
public:
    virtual ~SimpleGalleryItemBase() = default;
    virtual const std::any& Data() const { return data_; }
    virtual void SetData(std::any data) { data_ = std::move(data); }
    virtual void Show() = 0;
    virtual void Hide() = 0;

private:
    std::any data_;
};

} // namespace Korvane::UI
