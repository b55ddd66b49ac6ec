#pragma once
#include "UIUtils/LocalVectorEaser.h"

// Eases its object's local position towards `min` or `max`: interface pieces slide in and out.
class TransformTranslator : public LocalVectorEaser {
public:
    TransformTranslator() { max = glm::vec3(0.0f); }
    // True targets `min`, false `max`.
    void SetState(bool state) {
        if (state) ToMin();
        else ToMax();
    }

protected:
    glm::vec3 Current() const override;
    void Apply(const glm::vec3& value) override;
};
