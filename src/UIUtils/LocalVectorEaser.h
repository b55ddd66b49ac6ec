#pragma once
#include "Engine/Core/Component.h"

#include <glm/vec3.hpp>

// Eases one local vector of its object's transform towards `min` or `max` at `lerpSpeed` per
// second. When enabled: with toMinNowOnEnable it jumps to `min`, then with toMaxOnEnable it heads
// for `max`.
class LocalVectorEaser : public Engine::Component {
public:
    bool toMinNowOnEnable = false;
    bool toMaxOnEnable = false;
    float lerpSpeed = 10.0f;
    glm::vec3 min{0.0f};
    glm::vec3 max{1.0f};

    void ToMin() { target_ = min; }
    void ToMax() { target_ = max; }
    void ToMinNow();
    void ToMaxNow();
    bool TargetsMax() const { return target_ == max; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    virtual glm::vec3 Current() const = 0;
    virtual void Apply(const glm::vec3& value) = 0;

private:
    glm::vec3 target_{0.0f};
};
