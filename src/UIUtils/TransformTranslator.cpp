/*
 * Reads and writes the local position that the inherited easing moves.
 */
#include "UIUtils/TransformTranslator.h"

#include "Engine/Core/Transform.h"

glm::vec3 TransformTranslator::Current() const { return transform().localPosition(); }

void TransformTranslator::Apply(const glm::vec3& value) { transform().SetLocalPosition(value); }
