#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class CanvasGroup;
}

namespace UIUtils {

// Fades a canvas group towards `min` or `max` (by `state`), following at `lerpSpeed` per second of
// game time.
class CanvasGroupASetter : public Engine::Component {
public:
    bool toMinNowOnEnable = false;
    float lerpSpeed = 4.0f;
    float min = 0.0f;
    float max = 1.0f;
    Engine::Ref<Engine::CanvasGroup> group; // found on the same object when not set
    bool state = false;

    void ToMin() { targ = min; }
    void ToMax() { targ = max; }
    void ToMinNow();
    void ToMaxNow();
    void SetState(bool s) { state = s; }
    float Curr() const { return curr; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    // The group's alpha for a fade position.
    virtual float Shape(float position) const { return position; }

private:
    void SetNow(float value);
    float targ = 0.0f;
    float curr = 0.0f;
};

} // namespace UIUtils
