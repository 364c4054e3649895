/*
 * Forwards object queries to the owning game object, so a component must be attached first, and
 * turns enabled changes into World activation.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // On an inactive object only the flag changes; no callback runs now.
  if (IsDestroyed() || gameObject() == nullptr || !gameObject()->activeInHierarchy()) return;
  World& world = World::Instance();
  if (value) {
    world.ActivateBehaviour(this);
  } else {
    world.DeactivateBehaviour(this);
  }
}

}  // namespace engine
