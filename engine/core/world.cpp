/*
 * Owns the game objects and drives their lives: RefreshActive switches behaviour callbacks on and
 * off as objects become active or inactive, and destroyed objects go to a graveyard that the next
 * BeginFrame empties. Behaviours due a frame call sit in live_, which RunUpdate and RunLateUpdate
 * walk by index. One that leaves is replaced by a null hole, so the other indices and their
 * updateSlot_ stay valid until a compaction renumbers them. Delayed destruction waits in pending_
 * until RunDeferredDestroys finds it due by the game time BeginFrame stored. What a callback
 * throws is caught and logged, so the pass or teardown around it carries on.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"

namespace engine {
namespace {
World* g_world = nullptr;

// Logs the exception being handled, thrown by `what` of a component on b's object.
void LogThrown(const Behaviour* b, const char* what) {
  try {
    // The bare throw raises the current exception again to recover its type, so this may only be
    // called from inside a catch block; elsewhere it would end the process.
    throw;
  } catch (const std::exception& e) {
    ELOG_ERROR("{} of a component on '{}' threw: {}", what, b->gameObject()->name(), e.what());
  } catch (...) {
    ELOG_ERROR("{} of a component on '{}' threw an unknown exception", what, b->gameObject()->name());
  }
}

// World::Call for the frame passes, with the method fixed at compile time: a plain virtual call
// in the loop instead of one through a member pointer, for every behaviour of every frame.
template <void (Behaviour::*Fn)()>
void CallInPass(Behaviour* b, const char* what) {
  try {
    (b->*Fn)();
  } catch (...) {
    LogThrown(b, what);
  }
}
}  // namespace

World& World::Instance() {
  if (g_world == nullptr) [[unlikely]] {
    g_world = new World();
    InstanceRegistry::Record([] {
      World* old = g_world;
      // Cleared before the delete, so code reached from the destructor never gets the
      // half-destroyed world from Instance.
      g_world = nullptr;
      delete old;
    });
  }
  return *g_world;
}

World::World() = default;

// Frees everything without callbacks: other process-wide instances may already be gone.
World::~World() {
  live_.clear();
  pending_.clear();
  roots_.clear();
  // objects_ is not in tree order, so a parent may be freed before its child; the links are cut on
  // all of them first.
  for (auto& go : objects_) go->transform_->parent_ = nullptr;
  objects_.clear();
  graveyard_.clear();
}

void World::Call(Behaviour* b, void (Behaviour::*fn)(), const char* what) {
  try {
    (b->*fn)();
  } catch (...) {
    LogThrown(b, what);
  }
}

std::vector<GameObject*> World::Roots() const { return roots_; }

std::vector<GameObject*> World::RootsOfScene(std::int32_t scene) const {
  std::vector<GameObject*> out;
  for (GameObject* r : roots_) {
    if (r->scene_ == scene) out.push_back(r);
  }
  return out;
}

void World::DestroyScene(std::int32_t scene) {
  // RootsOfScene returns a copy, which matters because each DestroyNow removes its root from
  // roots_.
  for (GameObject* r : RootsOfScene(scene)) DestroyNow(r);
}

void World::DestroyRootsForSingleLoad() {
  // References rather than plain pointers, as an OnDestroy callback may take down another root of
  // this list before its turn comes.
  std::vector<ObjectRef<GameObject>> doomed;
  for (GameObject* r : roots_) {
    if (r->scene_ != kDontDestroyOnLoadScene) doomed.emplace_back(r);
  }
  for (auto& r : doomed) {
    if (GameObject* go = r.Get()) DestroyNow(go);
  }
}

void World::Shutdown() {
  while (!roots_.empty()) DestroyNow(roots_.front());
  // Drops destroys still waiting, including those the callbacks above have just asked for.
  pending_.clear();
}

void World::AddObject(std::unique_ptr<GameObject> go) {
  go->worldSlot_ = static_cast<std::uint32_t>(objects_.size());
  objects_.push_back(std::move(go));
  ++liveObjects_;
}

std::unique_ptr<GameObject> World::TakeObject(GameObject* go) {
  const std::uint32_t slot = go->worldSlot_;
  std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
  // The last object fills the gap, so removal costs the same at any size but does not keep order.
  // With 5 objects, taking slot 1 moves slot 4 into it and rewrites that object's worldSlot_ to 1;
  // taking slot 4 only pops.
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->worldSlot_ = slot;
  }
  objects_.pop_back();
  --liveObjects_;
  return owned;
}

void World::AddRoot(GameObject* go, std::int32_t scene) {
  go->scene_ = scene;
  roots_.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
  auto it = std::find(roots_.begin(), roots_.end(), go);
  // An ordinary erase rather than a swap, because callers of Roots rely on root order.
  if (it != roots_.end()) roots_.erase(it);
}

void World::ActivateBehaviour(Behaviour* b) {
  if (!b->awoken_) {
    // Set before the call, so a nested activation from inside Awake cannot run Awake twice.
    b->awoken_ = true;
    Call(b, &Behaviour::Awake, "Awake");
    // Awake may have destroyed the behaviour or deactivated its object; OnEnable must not follow
    // then.
    if (b->IsDestroyed() || !b->gameObject()->activeInHierarchy_) return;
  }
  if (b->enabled_ && !b->live_) {
    b->live_ = true;
    // One that has not started joins the list whatever its flags, because RunUpdate is what calls
    // Start. A started one with nothing to call is live without a slot, marked by kOffPass.
    if (b->started_ && b->noOwnUpdate_ && b->noOwnLateUpdate_) {
      b->updateSlot_ = Behaviour::kOffPass;
    } else {
      b->updateSlot_ = static_cast<std::uint32_t>(live_.size());
      live_.push_back(b);
      lateSweep_ = true;
    }
    Call(b, &Behaviour::OnEnable, "OnEnable");
  }
}

void World::DeactivateBehaviour(Behaviour* b) {
  if (!b->live_) return;
  // Cleared before OnDisable runs, so a callback that disables the same behaviour again returns at
  // the check above.
  b->live_ = false;
  if (b->updateSlot_ != Behaviour::kOffPass) {
    live_[b->updateSlot_] = nullptr;
    ++liveHoles_;
  }
  Call(b, &Behaviour::OnDisable, "OnDisable");
  // Compacted once three quarters are holes: each compaction renumbers every survivor, and a
  // list emptied row by row should not renumber the rest again at every halving.
  if (passDepth_ == 0 && liveHoles_ > 64 && liveHoles_ * 4 > live_.size() * 3) {
    // With 100 entries this first happens at 76 holes (304 > 300); 65 holes pass the first test
    // but not the second (260 < 300). It is held back during a pass, whose loop index would
    // otherwise point at another behaviour.
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->updateSlot_ = static_cast<std::uint32_t>(i);
    liveHoles_ = 0;
  }
}

void World::RefreshActive(GameObject* go, bool parentActive) {
  const bool now = parentActive && go->activeSelf_ && !go->IsDestroyed();
  if (now == go->activeInHierarchy_) return;
  // Stored before any callback, so nested calls compare against the new state and the checks below
  // notice when a callback has flipped it back.
  go->activeInHierarchy_ = now;
  // Callbacks may change the tree: walk by index and re-check the state at each step.
  for (std::size_t i = 0; i < go->components_.size(); ++i) {
    // A callback flipped the object, and the nested call has already dealt with the components;
    // going on would undo its work.
    if (go->activeInHierarchy_ != now) return;
    Component* c = go->components_[i].get();
    auto* b = c->AsBehaviour();
    if (b != nullptr && !c->IsDestroyed()) {
      if (now) {
        ActivateBehaviour(b);
      } else {
        DeactivateBehaviour(b);
        b->StopOwnedRoutines();
      }
    }
  }
  if (!now) go->StopOwnedRoutines();
  const std::size_t count = go->transform_->children_.size();
  if (count == 0) return;
  // Callbacks below may change the tree: walk a copy, short ones kept on the stack. Plain
  // pointers are safe here, as a destroyed object keeps its memory until the next frame.
  constexpr std::size_t kOnStack = 8;
  std::array<GameObject*, kOnStack> few;
  std::vector<GameObject*> many;
  GameObject** children = few.data();
  if (count > kOnStack) {
    many.resize(count);
    children = many.data();
  }
  for (std::size_t i = 0; i < count; ++i) children[i] = go->transform_->children_[i]->gameObject();
  for (std::size_t i = 0; i < count; ++i) {
    GameObject* child = children[i];
    // A callback of an earlier sibling may have destroyed this child, moved it to another parent
    // or flipped this object, so each of these is checked again just before descending.
    if (child->IsDestroyed() || child->parent() != go || go->activeInHierarchy_ != now) continue;
    RefreshActive(child, now);
  }
}

void World::DestroyNow(Object* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  // Transform is tested before Component, its base class, or the refusal would never be reached.
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    DestroyGameObject(go);
  } else if (dynamic_cast<Transform*>(object) != nullptr) {
    ELOG_ERROR("refused to destroy the Transform of '{}'; destroy the object instead",
               static_cast<Transform*>(object)->gameObject()->name());
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    DestroyComponent(c);
  }
}

void World::DestroyLater(Object* object, float delaySeconds) {
  if (object == nullptr || object->IsDestroyed()) return;
  if (auto* t = dynamic_cast<Transform*>(object)) {
    ELOG_ERROR("refused to destroy the Transform of '{}'; destroy the object instead", t->gameObject()->name());
    return;
  }
  // Negative, NaN and infinite delays all count as none. At game time 10, a delay of 2.5 gives due
  // 12.5, while no delay gives 10, which the next deferred pass accepts at once.
  const double delay = delaySeconds > 0.0f && std::isfinite(delaySeconds) ? delaySeconds : 0.0;
  pending_.push_back({ObjectRef<Object>(object), gameTime_ + delay});
}

// Switches off this object alone; the children get the same when DestroyGameObject descends into
// them.
void World::DisableTree(GameObject* go) {
  if (!go->activeInHierarchy_) return;
  go->activeInHierarchy_ = false;
  for (std::size_t i = 0; i < go->components_.size(); ++i) {
    if (auto* b = go->components_[i]->AsBehaviour()) {
      DeactivateBehaviour(b);
      b->StopOwnedRoutines();
    }
  }
  go->StopOwnedRoutines();
}

void World::DestroyGameObject(GameObject* go) {
  // Marked first, so a callback that destroys the object again finds it destroyed and does
  // nothing. A parent's OnDisable runs before its children are touched, but its OnDestroy only
  // after theirs.
  go->MarkDestroyed();
  go->transform_->Touch();
  DisableTree(go);
  // A copy, because each child erases itself from children_ while it is destroyed.
  std::vector<Transform*> children = go->transform_->children_;
  for (Transform* child : children) {
    if (!child->IsDestroyed()) DestroyGameObject(child->gameObject());
  }
  for (std::size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    // OnDestroy is paired with Awake: a behaviour that never awoke gets neither.
    if (auto* b = c->AsBehaviour(); b != nullptr && b->awoken_ && !b->IsDestroyed()) {
      Call(b, &Behaviour::OnDestroy, "OnDestroy");
    }
  }
  // Marked only after the last OnDestroy, so components of the same object do not yet count as
  // destroyed to each other in those callbacks.
  for (auto& c : go->components_) {
    c->MarkDestroyed();
    c->StopOwnedRoutines();
  }
  Transform* t = go->transform_;
  if (t->parent_ != nullptr) {
    auto& list = t->parent_->children_;
    list.erase(std::find(list.begin(), list.end(), t));
    t->parent_->NoteChildChange();
    t->parent_ = nullptr;
  } else {
    RemoveRoot(go);
  }
  t->children_.clear();
  Release(TakeObject(go));
}

void World::DestroyComponent(Component* c) {
  c->MarkDestroyed();
  if (GameObject* owner = c->gameObject(); owner != nullptr) owner->transform_->Touch();
  if (auto* b = c->AsBehaviour()) {
    DeactivateBehaviour(b);
    b->StopOwnedRoutines();
    if (b->awoken_) Call(b, &Behaviour::OnDestroy, "OnDestroy");
  }
  c->StopOwnedRoutines();
  auto& list = c->gameObject_->components_;
  // Searched for only now, as the callbacks above may have changed the list and its positions.
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it == list.end()) return;
  // Ownership leaves the list before the erase, which then drops an empty pointer instead of
  // freeing the component.
  std::unique_ptr<Object> dead(it->release());
  list.erase(it);
  Release(std::move(dead));
}

void World::Release(std::unique_ptr<Object> dead) { graveyard_.push_back(std::move(dead)); }

void World::BeginFrame(double gameTime) {
  gameTime_ = gameTime;
  // Moved out first: a destructor must not find the list half cleared.
  std::vector<std::unique_ptr<Object>> dead;
  dead.swap(graveyard_);
  dead.clear();
}

void World::RunUpdate() {
  // A depth above zero stops DeactivateBehaviour from compacting live_ under this loop.
  ++passDepth_;
  // Fixed at the start: behaviours enabled during the pass are appended beyond n and first run in
  // the next one.
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = live_[i];
    if (b == nullptr) continue;
    if (!b->started_) {
      b->started_ = true;
      Call(b, &Behaviour::Start, "Start");
      // Start may have disabled the behaviour, leaving null here, or disabled and enabled it
      // again, which gives it a new slot at the end.
      if (live_[i] != b) continue;
    }
    if (!b->noOwnUpdate_) {
      CallInPass<&Behaviour::Update>(b, "Update");
      // Nothing of its own left: the late pass takes it out of the list.
      if (live_[i] == b && b->noOwnUpdate_ && b->noOwnLateUpdate_) lateSweep_ = true;
    }
  }
  --passDepth_;
  if (passDepth_ == 0 && liveHoles_ != 0) {
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->updateSlot_ = static_cast<std::uint32_t>(i);
    liveHoles_ = 0;
  }
}

void World::RunLateUpdate() {
  // Most behaviours have no LateUpdate of their own: once the list holds none that has one, or
  // that is still to start or to leave, the pass would call nothing.
  if (!lateSweep_) return;
  // Cleared before the loop, so that a behaviour joining during the pass can set it again and be
  // seen next time.
  lateSweep_ = false;
  ++passDepth_;
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = live_[i];
    if (b == nullptr) continue;
    if (!b->started_) {
      // Enabled after this frame's update pass; LateUpdate must not come before Start, so it waits
      // and keeps the next sweep on.
      lateSweep_ = true;
      continue;
    }
    if (!b->noOwnLateUpdate_) {
      CallInPass<&Behaviour::LateUpdate>(b, "LateUpdate");
      if (live_[i] != b) continue;
    }
    // Nothing of its own in either pass: out of the list until it is enabled again.
    if (b->noOwnUpdate_ && b->noOwnLateUpdate_) {
      // It stays live and can still get OnDisable; kOffPass tells DeactivateBehaviour there is no
      // slot to clear. The hole remains until a later compaction.
      live_[i] = nullptr;
      b->updateSlot_ = Behaviour::kOffPass;
      ++liveHoles_;
    } else if (!b->noOwnLateUpdate_) {
      lateSweep_ = true;
    }
  }
  --passDepth_;
}

void World::RunDeferredDestroys() {
  for (std::size_t i = 0; i < pending_.size();) {
    if (pending_[i].due > gameTime_) {
      ++i;
      continue;
    }
    ObjectRef<Object> ref = std::move(pending_[i].object);
    // Removed before destroying, as callbacks may add to pending_ and move its storage. The index
    // stays put because the next entry slid into place, and undelayed requests made by those
    // callbacks are handled in this same loop.
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    if (Object* o = ref.Get()) DestroyNow(o);
  }
}

GameObject* World::Clone(const GameObject& original, Transform* parent) {
  // Built off the world first so a throwing copy leaves nothing behind.
  std::vector<std::unique_ptr<GameObject>> built;
  auto copyTree = [&built](const GameObject& src, Transform* into, auto& self) -> GameObject* {
    std::unique_ptr<GameObject> owned(new GameObject(src.name_));
    GameObject* go = owned.get();
    built.push_back(std::move(owned));
    go->activeSelf_ = src.activeSelf_;
    go->layer_ = src.layer_;
    go->tag_ = src.tag_;
    go->transform_->localPosition_ = src.transform_->localPosition_;
    go->transform_->localRotation_ = src.transform_->localRotation_;
    go->transform_->localScale_ = src.transform_->localScale_;
    // Starts at 1 because the first component is the Transform, whose values were copied above.
    for (std::size_t i = 1; i < src.components_.size(); ++i) {
      const Component* c = src.components_[i].get();
      if (c->IsDestroyed() || c->clone_ == nullptr) continue;
      std::unique_ptr<Component> copy = c->clone_(*c);
      // Handed on so that the copy can itself be cloned.
      copy->clone_ = c->clone_;
      go->Attach(std::move(copy));  // inactive until whole: no callbacks yet
    }
    if (into != nullptr) {
      go->transform_->parent_ = into;
      into->children_.push_back(go->transform_);
    }
    for (const Transform* child : src.transform_->children_) self(*child->gameObject(), go->transform_, self);
    return go;
  };
  GameObject* root = copyTree(original, nullptr, copyTree);
  root->name_ += "(Clone)";

  // Only from here on does the world know the objects; had a copy thrown earlier, built would have
  // freed them all.
  for (auto& go : built) AddObject(std::move(go));
  if (parent != nullptr) {
    root->transform_->parent_ = parent;
    parent->children_.push_back(root->transform_);
    parent->NoteChildChange();
  } else {
    AddRoot(root, activeScene_);
  }
  // This one call sets off Awake and OnEnable for the whole copy, parents before children. Without
  // a parent the surroundings count as active.
  RefreshActive(root, parent == nullptr || parent->gameObject()->activeInHierarchy_);
  return root;
}

void Destroy(Object* object, float delaySeconds) { World::Instance().DestroyLater(object, delaySeconds); }

void DestroyImmediate(Object* object) { World::Instance().DestroyNow(object); }

void DontDestroyOnLoad(GameObject* object) {
  if (!IsPresent(object)) {
    ELOG_ERROR("DontDestroyOnLoad refused: no live object");
    return;
  }
  World::Instance().KeepAcrossLoads(object);
}

void World::KeepAcrossLoads(GameObject* object) {
  // Only the root is marked, as scene loads look at roots alone; the objects below follow it.
  object->transform()->root()->gameObject()->scene_ = kDontDestroyOnLoadScene;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  if (original.IsDestroyed()) {
    ELOG_ERROR("Instantiate refused: the original '{}' is destroyed", original.name());
    return nullptr;
  }
  if (parent != nullptr && parent->IsDestroyed()) {
    ELOG_ERROR("Instantiate refused: the parent for a copy of '{}' is destroyed", original.name());
    return nullptr;
  }
  return World::Instance().Clone(original, parent != nullptr ? parent->transform() : nullptr);
}

}  // namespace engine

namespace engine {

GameObject* InstantiateInPlace(const GameObject& original, GameObject* parent) {
  GameObject* copy = Instantiate(original, parent);
  if (copy == nullptr) return nullptr;
  // Clone kept the local position, so the world position is set once the parent is in place. Under
  // an unrotated, unscaled parent at x = 10, an original root at x = 3 is first copied to world x
  // = 13, then gets local x = -7. Awake and OnEnable have already run by then.
  copy->transform()->SetPosition(original.transform()->position());
  copy->transform()->SetLocalRotation(original.transform()->localRotation());
  return copy;
}

}  // namespace engine
