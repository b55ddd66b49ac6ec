#pragma once
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

// A horizontal slider between minValue and maxValue (whole steps with wholeNumbers); pressing or
// dragging sets the value from the pointer's position. Changes raise onValueChanged.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;
    glm::vec4 fillColor{0.3f, 0.9f, 1.0f, 1.0f};
    glm::vec4 handleColor{1.0f};

    // The value clamped into the range (either order) and rounded when whole numbers are asked for.
    static float Constrain(float value, float minValue, float maxValue, bool wholeNumbers);

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // A whole number, or a tenth of the range.
    bool Step(int sign) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnDraw(const DrawContext& ctx) override;

private:
    void SetFromPointer(const PointerEventData& data);
    float value_ = 0.0f;
};

} // namespace Engine
