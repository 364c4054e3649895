/*
 * Creates scene nodes, links them into the hierarchy and passes activity changes to World. A new
 * object is linked and given its activeInHierarchy_ first, then handed to World, which takes
 * ownership; Attach later reads that flag to decide whether a component wakes at once.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  // The Transform goes in first and is owned by components_; transform_ is a plain pointer to it.
  transform_ = new Transform();
  transform_->gameObject_ = this;
  components_.emplace_back(transform_);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  World& world = World::Instance();
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  if (parent != nullptr && parent->IsDestroyed()) {
    ELOG_ERROR("GameObject '{}': parent already destroyed, created as a root", go->name_);
    parent = nullptr;
  }
  if (parent != nullptr) {
    go->transform_->parent_ = parent->transform_;
    parent->transform_->children_.push_back(go->transform_);
    parent->transform_->NoteChildChange();
    go->activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    world.AddRoot(go, world.activeScene());
    go->activeInHierarchy_ = true;
  }
  world.AddObject(std::move(owned));
  return go;
}

GameObject* GameObject::FindRoot(std::string_view name) {
  for (GameObject* root : World::Instance().roots_) {
    if (root->name_ == name) return root;
  }
  return nullptr;
}

GameObject* GameObject::parent() const {
  Transform* p = transform_->parent();
  return p != nullptr ? p->gameObject() : nullptr;
}

void GameObject::SetName(std::string name) {
  name_ = std::move(name);
  transform_->ChildChanged();
}

void GameObject::SetActive(bool value) {
  // A destroyed object still records the flag, but nothing is refreshed and no child change is
  // noted.
  if (activeSelf_ == value || IsDestroyed()) {
    activeSelf_ = value;
    return;
  }
  activeSelf_ = value;
  transform_->ChildChanged();
  const GameObject* p = parent();
  // activeSelf_ is already set here; the second argument says whether everything above is active,
  // true for a root.
  World::Instance().RefreshActive(this, p == nullptr || p->activeInHierarchy_);
}

// Only the root's scene_ counts, so a child asks up the tree.
std::int32_t GameObject::scene() const { return transform_->root()->gameObject()->scene_; }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy_ && !IsDestroyed()) {
    if (auto* b = c->AsBehaviour()) World::Instance().ActivateBehaviour(b);
  }
  return c;
}

}  // namespace engine
