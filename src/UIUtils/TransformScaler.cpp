/*
 * Reads and writes the local scale that the inherited easing moves.
 */
#include "UIUtils/TransformScaler.h"

#include "Engine/Core/Transform.h"

glm::vec3 TransformScaler::Current() const { return transform().localScale(); }

void TransformScaler::Apply(const glm::vec3& value) { transform().SetLocalScale(value); }
