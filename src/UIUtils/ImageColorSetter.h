#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

#include <glm/glm.hpp>

namespace Engine {
class Widget;
}

namespace UIUtils {

// Fades an image's colour towards `max` while `state` holds, else towards `min`, at `lerpSpeed` per
// second of game time (a highlight that glows in and out).
class ImageColorSetter : public Engine::Component {
public:
    bool toMinNowOnEnable = false;
    float lerpSpeed = 8.0f;
    glm::vec4 min{1.0f, 1.0f, 1.0f, 0.25f};
    glm::vec4 max{1.0f};
    Engine::Ref<Engine::Widget> image; // found on the same object when not set
    bool state = false;

    void ToMinNow();
    void ToMaxNow();
    // The target only: the next frame sets it again from `state`.
    void ToMin() { targCol = min; }
    void ToMax() { targCol = max; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetNow(glm::vec4 color);
    glm::vec4 targCol{1.0f};
};

} // namespace UIUtils
