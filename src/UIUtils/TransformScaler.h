#pragma once
#include "UIUtils/LocalVectorEaser.h"

// Eases its object's local scale towards `min` or `max`: interface pieces grow in and shrink away.
class TransformScaler : public LocalVectorEaser {
protected:
    glm::vec3 Current() const override;
    void Apply(const glm::vec3& value) override;
};
