#pragma once
// Where scene objects get their actor views: the actors layer installs its factory at start-up.
// Until then an object has no actor view, and walking, stopping and riding do nothing.
#include <functional>
#include <memory>

#include "core/loop/singleton.h"
#include "world/actor/i_actor_view.h"

class SceneObject;

class ActorViewHost : public Singleton<ActorViewHost> {
 public:
  using Factory = std::function<std::unique_ptr<IActorView>(SceneObject&)>;

  void SetFactory(Factory factory) { factory_ = std::move(factory); }
  bool HasFactory() const { return static_cast<bool>(factory_); }
  // The view made for the object; null while no factory is installed.
  std::unique_ptr<IActorView> Create(SceneObject& object) const { return factory_ ? factory_(object) : nullptr; }

 private:
  Factory factory_;
};
