/*
 * Fetches the transform and name from the owning object, so gameObject_ must be set.
 */
#include "Core/Component.h"

namespace engine {

RectTransform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

} // namespace engine
